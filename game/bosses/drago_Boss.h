#pragma once
// The dragon boss. Each pause (3 s) raises its shield for the second half; then one
// of three attacks, equally likely: fire breath (3 s), a 0.5 s burst of its ordinary
// guns, or a 0.5 s burst of its special guns. Every attack ends with one roar. A pause
// that ends with the boss's hit points below 60001 turns it hard for good: its state
// effect shows and each attack is followed by another, three times in four, without
// a pause. Each attack, a follow-up too, is decided and announced half a second
// before it starts.
#include <string>
#include <vector>

#include "game/bosses/BossFrame.h"

namespace engine {
class AudioSource;
}

namespace game {

class SpecialWepnScript;

class drago_Boss : public BossFrame {
public:
    static constexpr int kHardBelow = 60001;                                 // hit points
    static constexpr float kShieldAfter = 1.5f, kBreath = 3, kBurst = 0.5f;  // seconds

    std::vector<engine::Ref<SpecialWepnScript>> SpecialShot;
    engine::Ref<engine::GameObject> fire_Breath, StateEffect2, shelid;
    bool IsHard = false;
    std::string Sound1, Sound2, Sound3;  // the roars
    engine::Ref<engine::AudioSource> audSrc;
    int audioNo = 0;

    void onCreated() override;
    void onStart() override;

protected:
    engine::Routine Choose() override;
    void enableGuns(bool on) override;
    void fireGuns() override;

private:
    engine::Routine Sheild();
    engine::Routine breath();
    engine::Routine shot();
    engine::Routine spell();
    // Hides the warnings and begins attack 1 to 3, or for anything else the pause.
    void begin(int which);
    // After an attack: in hard mode the follow-up already rolled, else the pause.
    void next();
    // Begun beside a hard-mode attack `length` seconds long: kWarning before it ends
    // (at once for a burst, which is no longer), rolls the follow-up (1 to 4) into
    // `attack` and announces it.
    engine::Routine decideFollowUp(float length);
    void sound();
    void setPose(std::string_view on);
};

}  // namespace game
