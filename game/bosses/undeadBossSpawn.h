#pragma once
// Fires one `Shot` from each of its points, in order, once, before its first frame.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class undeadBossSpawn : public engine::Component {
public:
    engine::TemplateRef Shot;
    std::vector<engine::Ref<engine::GameObject>> pointRespawn;

    void onStart() override;
};

}  // namespace game
