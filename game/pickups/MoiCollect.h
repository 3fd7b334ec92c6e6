#pragma once
// A pet, found by the character's collecting area (tag "Collect"): counts for this
// stage's pets and bursts into Effect. No popup.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class MoiCollect : public engine::Component {
public:
    engine::TemplateRef Effect;  // the burst effect
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
