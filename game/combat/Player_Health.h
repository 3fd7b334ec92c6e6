#pragma once
// The one-touch character variant: any "danger" overlap ends the run at once
// (Death_Effect, the game-over panel, the character gone); a "Gate" overlap plays
// Transfom_Effect and removes the character 0.3 s later.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class Player_Health : public engine::Component {
public:
    engine::TemplateRef Death_Effect;
    engine::TemplateRef Transfom_Effect;

    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
