#pragma once
// A rare book, taken by the character's collecting area (tag "Collect"): adds 1 and
// shows "+1".
#include "engine/core/component.h"

namespace game {

class RaraBookAmount : public engine::Component {
public:
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
