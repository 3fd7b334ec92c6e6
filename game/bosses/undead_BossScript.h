#pragma once
// The undead boss. Each 3 s pause ends by clearing every "sowrd_danger" object; then
// one of three attacks, equally likely:
//   1 Attack  it vanishes for 8 s while its attack object works at `pointAttack`,
//             then clears every "sowrd_danger" object and reappears;
//   2 spell   its big attack object shows for 6 s;
//   3 shot    its guns' gate is open for 8 s.
// Every attack ends with one cry of five.
#include <string>

#include "engine/core/fields.h"
#include "game/bosses/BossFrame.h"

namespace engine {
class AudioSource;
}

namespace game {

class undead_BossScript : public BossFrame {
public:
    static constexpr float kVolley = 8, kBigAttack = 6, kVanish = 8;  // seconds

    engine::Ref<engine::GameObject> bigAttack;
    engine::TemplateRef bossAttack;
    engine::Ref<engine::GameObject> pointAttack;
    std::string Sound1, Sound2, Sound3, Sound4, Sound5;  // the cries
    engine::Ref<engine::AudioSource> audSrc;
    int audioNo = 0;

    void onCreated() override;

protected:
    engine::Routine Choose() override;

private:
    engine::Routine shot();
    engine::Routine spell();
    engine::Routine Attack();
    void sound();
    void setPose(std::string_view on);
};

}  // namespace game
