#include "engine/core/registry.h"
#include "game/bosses/BossDamgad.h"
#include "game/bosses/register.h"

namespace game {

void registerBosses(engine::TypeRegistry& r) {
    r.classValue("BossDamgad.DmgCard", BossDamgad::DmgCard, true);
    r.classValue("BossDamgad.critDmg", BossDamgad::critDmg, true);
    r.classValue("BossDamgad.CritRate", BossDamgad::CritRate, true);
    r.classValue("BossDamgad.Dodge", BossDamgad::Dodge, true);
}

}  // namespace game
