#pragma once
// A key, taken by the character's collecting area (tag "Collect"): adds 1 and shows "+1".
#include "engine/core/component.h"

namespace game {

class KeyAmount : public engine::Component {
public:
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
