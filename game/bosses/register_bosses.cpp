#include "engine/core/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/bosses/BossDamgad.h"
#include "game/bosses/EmoijBossDestoy.h"
#include "game/bosses/register.h"

namespace game {

void registerBosses(engine::TypeRegistry& r) {
    r.add<BossDamgad>("BossDamgad")
        .field("Health", &BossDamgad::Health)
        .field("Mode_Health", &BossDamgad::Mode_Health)
        .field("Dmg", &BossDamgad::Dmg)
        .field("levelup", &BossDamgad::levelup)
        .field("damageAmount", &BossDamgad::damageAmount)
        .field("Dmgs", &BossDamgad::Dmgs)
        .field("isCritical", &BossDamgad::isCritical)
        .field("isDodge", &BossDamgad::isDodge)
        .field("randx", &BossDamgad::randx)
        .field("Where2Spawn", &BossDamgad::Where2Spawn)
        .field("coinRange", &BossDamgad::coinRange)
        .field("AcitchmentRange", &BossDamgad::AcitchmentRange)
        .field("coin", &BossDamgad::coin)
        .field("Effect", &BossDamgad::Effect)
        .field("Coin", &BossDamgad::Coin)
        .field("Actichment", &BossDamgad::Actichment)
        .field("Tereacure", &BossDamgad::Tereacure)
        .field("text", &BossDamgad::text)
        .field("slider", &BossDamgad::slider)
        .field("portal", &BossDamgad::portal)
        .field("Song", &BossDamgad::Song)
        .field("effectToHide", &BossDamgad::effectToHide)
        .field("hpBossBarToHide", &BossDamgad::hpBossBarToHide)
        .field("FirstDailoug", &BossDamgad::FirstDailoug)
        .field("ModeDailoug", &BossDamgad::ModeDailoug)
        .field("DeathDailoug", &BossDamgad::DeathDailoug);
    r.add<EmoijBossDestoy>("EmoijBossDestoy")
        .field("Boss_Hp", &EmoijBossDestoy::Boss_Hp)
        .field("Explosion", &EmoijBossDestoy::Explosion);
    r.classValue("BossDamgad.DmgCard", BossDamgad::DmgCard, true);
    r.classValue("BossDamgad.critDmg", BossDamgad::critDmg, true);
    r.classValue("BossDamgad.CritRate", BossDamgad::CritRate, true);
    r.classValue("BossDamgad.Dodge", BossDamgad::Dodge, true);
    r.classValue("BossDamgad.hp", BossDamgad::hp);
}

}  // namespace game
