#pragma once
// Dynamite: the character's collecting area ("Collect") touching it sets it off. The
// blast (`Expolosion`, carrying `explosion`) takes its place.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class Dynamite : public engine::Component {
public:
    engine::TemplateRef Expolosion;

    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
