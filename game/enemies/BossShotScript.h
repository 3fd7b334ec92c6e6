#pragma once
// A harmless boss shot: it vanishes on a solid contact with the character or the
// ground. Whatever hurts goes with it in its template.
#include "engine/core/component.h"

namespace game {

class BossShotScript : public engine::Component {
public:
    void onContactBegin(const engine::Contact& contact) override;
};

}  // namespace game
