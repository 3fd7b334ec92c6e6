/*
 * Hands the registry one factory per slot: Services is built around its world, while Tweens needs
 * nothing from it.
 */
#include "engine/services/register_services.h"

#include "engine/core/registry.h"
#include "engine/services/services.h"
#include "engine/services/tween.h"

namespace engine {

void registerServicesTypes(TypeRegistry& r) {
    r.setWorldPart(WorldPartSlot::Services, [](World& w) { return std::make_unique<Services>(w); });
    r.setWorldPart(WorldPartSlot::Tweens, [](World&) { return std::make_unique<Tweens>(); });
}

}  // namespace engine
