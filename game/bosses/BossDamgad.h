#pragma once
// Every boss carries this: its hit points with their number and bar, contact damage
// to the player (unless the player dodges), damage from the player's shots with the
// boss cards' modifiers, the three dialogue moments (opening, the mode change below
// Mode_Health, death) and the death itself: a shower of coins and actichments, a
// chest, experience, an effect, and the exit portal shown.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

namespace game {

class HealthBarShrink;

class BossDamgad : public engine::Component {
public:
    // Card modifiers against bosses; only the boss cards raise them.
    static inline float DmgCard = 0;  // damage is multiplied by 1 + DmgCard
    static inline float critDmg = 0;  // added to the critical multiplier 2
    static inline int CritRate = 0;   // percent
    static inline int Dodge = 0;      // percent chance that a contact does not hurt
    // The hit points of the boss that last ran a fixed step: a hit shows here one
    // step later.
    static inline int hp = 0;

    // The death shower's bounds, both ends included.
    static constexpr int kMinCoins = 3, kMaxCoins = 39;
    static constexpr int kMinActichments = 5, kMaxActichments = 29;

    int Health = 0;
    int Mode_Health = 0;  // below it the mode dialogue shows
    int Dmg = 0;          // contact damage to the player
    int levelup = 0;      // experience granted at death

    // The last hit, contact and death roll, kept for the scene's inspection.
    float damageAmount = 0;
    float Dmgs = 0;
    bool isCritical = false;
    bool isDodge = false;
    float randx = 0;
    engine::Vec2 Where2Spawn;
    int coinRange = 0;
    int AcitchmentRange = 0;
    int coin = 0;  // carried for the scenes; nothing reads it

    engine::TemplateRef Effect, Coin, Actichment, Tereacure;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> portal, Song, effectToHide, hpBossBarToHide;
    engine::Ref<engine::GameObject> FirstDailoug, ModeDailoug, DeathDailoug;

    void onStart() override;
    void onFixedStep() override;
    void onOverlapBegin(engine::Area& other) override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    void touchPlayer();
    void takeHit();
    void die();
    void showHealth(int shown);

    engine::Ref<HealthBarShrink> healtShrink;
};

}  // namespace game
