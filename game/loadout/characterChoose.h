#pragma once
// The character collection.
#include <string>

#include "engine/core/component.h"

namespace game {

class characterChoose : public engine::Component {
public:
    static inline bool IsUnlockbanda = false, IsUnlockBlack = false, IsUnlockHolmes = false,
                       IsUnlockRoi = false;
    static inline std::string IsEquipedChar = "Base";  // name of the equipped character
};

}  // namespace game
