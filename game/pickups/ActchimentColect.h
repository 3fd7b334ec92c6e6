#pragma once
// An actichment, taken only by the character's body (tag "Player"), not by its
// collecting area: adds 1, shows "+1" and bursts into ActchimentExpolosion.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class ActchimentColect : public engine::Component {
public:
    engine::TemplateRef ActchimentExpolosion;  // the burst effect
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
