#pragma once
// The skeleton boss: after each 3 s pause one of three attacks, equally likely, decided
// and announced in the pause's last half second:
//   1 Attack  it vanishes for 8 s while its running double chases the character, then
//             reappears with its soul effect and clears every "sowrd_danger" object;
//   2 spell   its guns' gate is open for 8 s;
//   3 laugh   ten minions ("sowrd_enemy0".."sowrd_enemy9") rise around it, 1 s.
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/bosses/BossFrame.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class SkeletonBoss : public BossFrame {
public:
    static constexpr float kVolley = 8, kSummons = 1, kRun = 8;  // seconds
    static constexpr int kMinions = 10;
    static constexpr float kMinionLeft = -5, kMinionRight = 3;  // offsets from the boss

    engine::TemplateRef enemies;  // the minion
    engine::TemplateRef bossRun;  // the running double
    engine::Ref<engine::ParticleEffect> SOUL;
    float randx = 0;
    engine::Vec2 Where2Spawn;

protected:
    engine::Routine Choose() override;

private:
    engine::Routine Attack();
    engine::Routine spell();
    engine::Routine laugh();
    void setPose(std::string_view on);
};

}  // namespace game
