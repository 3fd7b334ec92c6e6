#include "engine/core/registry.h"
#include "game/ui/ControllingCameraAspectScript.h"
#include "game/ui/register.h"

namespace game {

void registerUi(engine::TypeRegistry& r) {
    r.add<ControllingCameraAspectScript>("ControllingCameraAspectScript");
}

}  // namespace game
