#include "engine/core/registry.h"
#include "game/loadout/charEquip.h"
#include "game/loadout/register.h"

namespace game {

// The unlocks and equipped names are saved: the state subsystem registers them with
// the save record's members.
void registerLoadout(engine::TypeRegistry& r) {
    r.classValue("charEquip.CharName", charEquip::CharName, true);
}

}  // namespace game
