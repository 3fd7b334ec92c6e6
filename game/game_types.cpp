#include "game/game_types.h"

#include "engine/core/registry.h"
#include "game/combat/register.h"
#include "game/loadout/register.h"
#include "game/pickups/register.h"
#include "game/player/register.h"
#include "game/shop/register.h"
#include "game/stages/register.h"
#include "game/state/register.h"
#include "game/ui/register.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& r) {
    registerState(r);
    registerPlayer(r);
    registerCombat(r);
    registerPickups(r);
    registerStages(r);
    registerShop(r);
    registerLoadout(r);
    registerUi(r);
}

}  // namespace game
