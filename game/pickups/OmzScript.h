#pragma once
// An Omz, taken by the character's collecting area (tag "Collect"): adds Amount to the
// Omz, bursts into OmzExpolosion and shows "+Amount" in the Omz colour.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class OmzScript : public engine::Component {
public:
    engine::TemplateRef OmzExpolosion;  // the burst effect
    int Amount = 1;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
