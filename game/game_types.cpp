/*
 * Fills the type registry by passing it through the subsystems' own register functions, on-screen
 * controls first. A new component belongs in its subsystem's function; a new subsystem also needs
 * its include and a call here.
 */
#include "game/game_types.h"

#include "engine/core/registry.h"
#include "game/bosses/register.h"
#include "game/combat/register.h"
#include "game/enemies/register.h"
#include "game/input_bindings.h"
#include "game/loadout/register.h"
#include "game/pickups/register.h"
#include "game/player/register.h"
#include "game/shop/register.h"
#include "game/stages/register.h"
#include "game/state/register.h"
#include "game/ui/register.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& r) {
    registerScreenControls(r);
    registerState(r);
    registerPlayer(r);
    registerCombat(r);
    registerEnemies(r);
    registerPickups(r);
    registerStages(r);
    registerShop(r);
    registerUi(r);
    registerLoadout(r);
    registerBosses(r);
}

}  // namespace game
