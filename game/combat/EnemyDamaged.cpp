/*
 * Turns contacts into damage in both directions. Overlaps and physical contacts with the player
 * both lead to touchPlayer, while a shot counts only as an overlap and leads to takeHit, which may
 * end in die. The health bar is looked up once at start; hits and deaths are passed on to the
 * counter, the experience total and the sound through static members.
 */
#include "game/combat/EnemyDamaged.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/stages/LevelUp.h"
#include "game/ui/SoundCue.h"

namespace game {

using engine::Random;

void EnemyDamaged::onStart() {
    if (engine::GameObject* bar = world().find("healthbar"))
        healtShrink = bar->getComponent<HealthBarShrink>();
}

void EnemyDamaged::onOverlapBegin(engine::Area& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Player") touchPlayer();
    if (tag == "Shot") takeHit();
}

void EnemyDamaged::onContactBegin(const engine::Contact& contact) {
    if (contact.other.gameObject().tag == "Player") touchPlayer();
}

void EnemyDamaged::touchPlayer() {
    // The roll is one of 100 values, so a Dodge of 30 succeeds on 0 to 29; 0 never dodges and 100
    // always does.
    isDodge = Random::range(0, 99) < Dodge;
    if (isDodge) {
        DamagePopup::No(transform().position(), "Dodge", "00FFF9");
        return;
    }
    if (HealthBarShrink* bar = healtShrink.get()) {
        bar->decressDmg(Dmg);
    } else if (!missingBarReported_) {
        missingBarReported_ = true;
        engine::Log::error("EnemyDamaged on \"" + gameObject().path() +
                           "\": no health bar (an object \"healthbar\") to hurt the player");
    }
}

void EnemyDamaged::takeHit() {
    const int base = Random::range(100, 199);
    Dmgs = (1 + DmgCard) * static_cast<float>(base);
    // The fraction is cut before the critical factor applies: a roll of 151 with DmgCard 0.5 gives
    // 226.5, kept as 226, and a critical hit with critDmg 0.5 then deals 226 x 2.5 = 565.
    damageAmount = static_cast<float>(static_cast<int>(Dmgs));
    isCritical = Random::range(0, 99) < CritRate;
    if (isCritical) damageAmount *= 2 + critDmg;
    const int dealt = static_cast<int>(damageAmount);
    Health -= dealt;
    HitCounter::EnemyHit = true;
    DamagePopup::Create(transform().position(), dealt, isCritical);
    if (Health <= 0) die();
}

void EnemyDamaged::die() {
    const engine::Vec3 at = transform().position();
    coinRange = Random::range(0, 5);
    for (int i = 0; i < coinRange; ++i) {
        randx = Random::range(-2.0f, 2.0f);
        Where2Spawn = {at.x + randx, at.y};
        coin = Random::range(1, 2);
        const bool omz = coin == 2;
        const engine::TemplateRef& drop = omz ? Omz : Coin;
        // An unset template uses up its turn without a drop, so fewer pickups than coinRange may
        // appear and the numbers in their names may have gaps.
        if (!drop) continue;
        if (engine::GameObject* o = world().spawn(drop.name, Where2Spawn))
            o->name = (omz ? "OMZ" : "Coin") + std::to_string(i);
    }
    LevelUp::experience += levelup;
    enemySound::Isdo = true;
    if (Effect) world().spawn(Effect.name, at);
    world().remove(gameObject());
}

}  // namespace game
