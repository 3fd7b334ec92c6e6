#pragma once
// Every ordinary enemy carries this. It hurts the player on contact, unless the player
// dodges, and takes damage from the player's shots (tag "Shot"): a roll of 100..199,
// raised by the damage card, sometimes critical. Each hit shows its number and counts
// for the hit counter. At 0 hit points the enemy drops up to five coins or Omz,
// grants its experience, bursts into its effect and is removed.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace game {

class HealthBarShrink;

class EnemyDamaged : public engine::Component {
public:
    // Card modifiers against enemies. Only the cards raise them; nothing here writes them.
    static inline float DmgCard = 0;        // damage is multiplied by 1 + DmgCard
    static inline float critDmg = 0;        // added to the critical multiplier 2
    static inline int CritRate = 0;         // percent
    static inline int Dodge = 0;            // percent chance that a contact does not hurt
    static inline bool invincible = false;  // carried for the scenes; nothing reads it

    int Health = 0;                 // hit points
    int Dmg = 0;                    // damage to the player on contact
    int levelup = 0;                // experience granted at death
    engine::TemplateRef Effect;     // the death effect
    engine::TemplateRef Coin, Omz;  // the two pickups it can drop

    // The last roll, kept for the scene's inspection.
    float damageAmount = 0;  // the last hit's damage, a whole number
    float Dmgs = 0;          // the same before it was made whole
    bool isCritical = false;
    bool isDodge = false;
    int coinRange = 0;  // pickups rolled at death
    int coin = 0;       // kind of the current pickup: 1 coin, 2 Omz
    float randx = 0;    // horizontal offset of the current pickup
    engine::Vec2 Where2Spawn;

    engine::Ref<engine::GameObject> target;  // carried for the scene; nothing reads it
    engine::Ref<engine::AudioSource> adioDeath, adioHurt;  // the same

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    void touchPlayer();
    void takeHit();
    void die();

    engine::Ref<HealthBarShrink> healtShrink;
    bool missingBarReported_ = false;
};

}  // namespace game
