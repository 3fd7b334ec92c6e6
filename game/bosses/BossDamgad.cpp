/*
 * Turns the boss's overlaps and contacts into damage in both directions. A shot lowers Health at
 * once, while the number, the bar and the shared hp follow in the next fixed step. When Health
 * reaches 0 or less, takeHit() calls die(), which drops the rewards, switches the scene's objects
 * and removes the boss.
 */
#include "game/bosses/BossDamgad.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/bosses/show.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/enemies/enemy_moves.h"
#include "game/stages/LevelUp.h"

namespace game {

using engine::Random;

void BossDamgad::onStart() {
    healtShrink = findHealthBar(world());
    setShown(FirstDailoug, true);
}

void BossDamgad::showHealth(int shown) {
    if (engine::TextLabel* t = text.get()) t->text = std::to_string(shown);
    if (engine::Slider* s = slider.get()) s->setValue(static_cast<float>(shown));
}

void BossDamgad::onFixedStep() {
    showHealth(Health);
    // The dragon's choosing routine reads this shared copy to decide when its hard phase begins.
    hp = Health;
    // Shown again every step, so that it cannot stay closed while the boss is low.
    if (Health < Mode_Health) setShown(ModeDailoug, true);
}

void BossDamgad::onOverlapBegin(engine::Area& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Player") touchPlayer();
    if (tag == "Shot") takeHit();
}

void BossDamgad::onContactBegin(const engine::Contact& contact) {
    if (contact.other.gameObject().tag == "Player") touchPlayer();
}

void BossDamgad::touchPlayer() {
    // The roll is 0 to 99, so a Dodge of 25 succeeds on 0 to 24, 0 never does and 100 always does.
    isDodge = Random::range(0, 99) < Dodge;
    if (isDodge) {
        DamagePopup::No(transform().position(), "Dodge", "00FFF9");
        return;
    }
    if (HealthBarShrink* bar = healtShrink.get()) bar->decressDmg(Dmg);
}

void BossDamgad::takeHit() {
    const int base = Random::range(100, 199);
    Dmgs = (1 + DmgCard) * static_cast<float>(base);
    // The fraction is cut before the critical multiplier and again after it. With DmgCard 0.5 and
    // a base of 101, Dmgs is 151.5 and damageAmount 151; a critical with critDmg 0.25 gives
    // 339.75, and 339 is dealt.
    damageAmount = static_cast<float>(static_cast<int>(Dmgs));
    isCritical = Random::range(0, 99) < CritRate;
    if (isCritical) damageAmount *= 2 + critDmg;
    const int dealt = static_cast<int>(damageAmount);
    Health -= dealt;
    HitCounter::EnemyHit = true;
    DamagePopup::Create(transform().position(), dealt, isCritical);
    if (Health <= 0) die();
}

void BossDamgad::die() {
    setShown(DeathDailoug, true);
    const engine::Vec3 at = transform().position();
    auto shower = [&](const engine::TemplateRef& drop, const char* prefix, int count, float left,
                      float right) {
        for (int i = 0; i < count; ++i) {
            // Rolled before the template is tested, so an unset drop uses up as many random
            // numbers as a set one.
            randx = Random::range(left, right);
            Where2Spawn = {at.x + randx, at.y};
            if (!drop) continue;
            if (engine::GameObject* o = world().spawn(drop.name, Where2Spawn))
                o->name = prefix + std::to_string(i);
        }
    };
    coinRange = Random::range(kMinCoins, kMaxCoins);
    shower(Coin, "Coin", coinRange, -3, 3);
    AcitchmentRange = Random::range(kMinActichments, kMaxActichments);
    shower(Actichment, "Actichment", AcitchmentRange, -6, 2);
    if (Tereacure) world().spawn(Tereacure.name, at);
    // The last hit can take Health below 0, as 50 - 120 = -70; the number and the bar get a plain
    // 0 instead.
    showHealth(0);
    LevelUp::experience += levelup;
    if (Effect) world().spawn(Effect.name, at);
    setShown(portal, true);
    setShown(Song, false);
    setShown(effectToHide, false);
    setShown(hpBossBarToHide, false);
    // Removal comes last because the steps above work through this object's own fields.
    world().remove(gameObject());
}

}  // namespace game
