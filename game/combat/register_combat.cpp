/*
 * Registers the combat components with the type registry under text names, together with chosen
 * fields, operations and static values. Each name is a plain string beside a member pointer, so
 * renaming a C++ member leaves the string as it was, and anything that looks the name up depends
 * on its exact spelling. References that components find for themselves, such as adio or
 * healtShrink, are left out.
 */
#include "engine/core/registry.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/EffectScript.h"
#include "game/combat/EnemyDamaged.h"
#include "game/combat/Heal.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/combat/Player_Health.h"
#include "game/combat/deathSkull.h"
#include "game/combat/health.h"
#include "game/combat/register.h"
#include "game/combat/shootProj.h"
#include "game/combat/wepn.h"

namespace game {

void registerCombat(engine::TypeRegistry& r) {
    r.add<wepn>("wepn")
        .field("shotEffect", &wepn::shotEffect)
        .field("shotPoint", &wepn::shotPoint)
        .field("timeBtwShot", &wepn::timeBtwShot)
        .field("SartTimeBtwShot", &wepn::SartTimeBtwShot)
        .field("nextSpawm", &wepn::nextSpawm)
        .field("facingRight", &wepn::facingRight)
        .field("Base", &wepn::Base)
        .field("BlackHole", &wepn::BlackHole)
        .field("Forzen", &wepn::Forzen)
        .field("Ice", &wepn::Ice)
        .field("lighting", &wepn::lighting)
        .field("LightingT", &wepn::LightingT)
        .field("Nova", &wepn::Nova)
        .field("Nuke", &wepn::Nuke)
        .field("Plasma", &wepn::Plasma)
        .field("Proton", &wepn::Proton)
        .field("Rocke", &wepn::Rocke)
        .field("Sniper", &wepn::Sniper)
        .field("Soul", &wepn::Soul)
        .field("Spike", &wepn::Spike)
        .op("ShotBtn", &wepn::ShotBtn);
    r.add<shootProj>("shootProj")
        .field("speed", &shootProj::speed)
        .field("lifetime", &shootProj::lifetime)
        .field("effect", &shootProj::effect);
    r.add<EffectScript>("EffectScript").field("CoinEffect", &EffectScript::CoinEffect);
    // No fields: the label is taken when the popup is created, and text, size and colour come from
    // Setup or SetupColor.
    r.add<DamagePopup>("DamagePopup");
    // The first six fields are inputs to the rules, with Health also falling at each hit. From
    // damageAmount to Where2Spawn they are results that the next contact, hit or drop overwrites,
    // so a value set from outside does not last.
    r.add<EnemyDamaged>("EnemyDamaged")
        .field("Health", &EnemyDamaged::Health)
        .field("Dmg", &EnemyDamaged::Dmg)
        .field("levelup", &EnemyDamaged::levelup)
        .field("Effect", &EnemyDamaged::Effect)
        .field("Coin", &EnemyDamaged::Coin)
        .field("Omz", &EnemyDamaged::Omz)
        .field("damageAmount", &EnemyDamaged::damageAmount)
        .field("Dmgs", &EnemyDamaged::Dmgs)
        .field("isCritical", &EnemyDamaged::isCritical)
        .field("isDodge", &EnemyDamaged::isDodge)
        .field("coinRange", &EnemyDamaged::coinRange)
        .field("coin", &EnemyDamaged::coin)
        .field("randx", &EnemyDamaged::randx)
        .field("Where2Spawn", &EnemyDamaged::Where2Spawn)
        .field("target", &EnemyDamaged::target)
        .field("adioDeath", &EnemyDamaged::adioDeath)
        .field("adioHurt", &EnemyDamaged::adioHurt);
    // hitCount is static and therefore not a field here; it is registered with the class values
    // below.
    r.add<HitCounter>("HitCounter").op("hit0", &HitCounter::hit0);

    // The player's health.
    r.add<HealthBarShrink>("HealthBarShrink")
        .field("healthAmount", &HealthBarShrink::healthAmount)
        .field("gameOver", &HealthBarShrink::gameOver)
        .field("Player", &HealthBarShrink::Player)
        .field("Death_Effect", &HealthBarShrink::Death_Effect)
        .op("decressDmg", &HealthBarShrink::decressDmg)
        .op("heal", &HealthBarShrink::heal);
    // The four particle effects may stay unset, since play skips a null reference. The capsule
    // area is not listed because onStart finds it on the same object.
    r.add<health>("health")
        .field("hit", &health::hit)
        .field("sowrdAttack", &health::sowrdAttack)
        .field("biteAttack", &health::biteAttack)
        .field("coin", &health::coin)
        .field("deathEffect", &health::deathEffect)
        .field("daimondEffect", &health::daimondEffect);
    // Nothing to set: the amount of 20 and the popup's text and colour are fixed in Heal.
    r.add<Heal>("Heal");
    r.add<deathSkull>("deathSkull").field("DeathEffect", &deathSkull::DeathEffect);
    // Both effects are optional, as each is tested before it is spawned.
    r.add<Player_Health>("Player_Health")
        .field("Death_Effect", &Player_Health::Death_Effect)
        .field("Transfom_Effect", &Player_Health::Transfom_Effect);

    // Static members hold one value for the whole program, not one per component, so they are
    // registered under "Class.member" from the variable itself. They also outlive the components
    // that use them: removing an enemy leaves DmgCard as it was. The first six pass true as the
    // third argument.
    r.classValue("HitCounter.hitCount", HitCounter::hitCount, true);
    r.classValue("wepn.shotName", wepn::shotName, true);
    r.classValue("EnemyDamaged.DmgCard", EnemyDamaged::DmgCard, true);
    r.classValue("EnemyDamaged.critDmg", EnemyDamaged::critDmg, true);
    r.classValue("EnemyDamaged.CritRate", EnemyDamaged::CritRate, true);
    r.classValue("EnemyDamaged.Dodge", EnemyDamaged::Dodge, true);
    // These four leave the third argument at its default. EnemyHit is short-lived, since the
    // counter clears it on its next frame.
    r.classValue("HitCounter.EnemyHit", HitCounter::EnemyHit);
    r.classValue("DamagePopup.sortingOrder", DamagePopup::sortingOrder);
    r.classValue("EnemyDamaged.invincible", EnemyDamaged::invincible);
    r.classValue("health.invincible", health::invincible);
}

}  // namespace game
