#pragma once
// Shows the equipped character's body in stages.
#include <string>

#include "engine/core/component.h"

namespace game {

class charEquip : public engine::Component {
public:
    static inline std::string CharName = "Base";
};

}  // namespace game
