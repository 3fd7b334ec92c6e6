#pragma once
// An ordered list of points for a patrolling hazard (the laser).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class WayPoints : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> wayPoints;
};

}  // namespace game
