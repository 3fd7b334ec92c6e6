#pragma once
// How far the actichments held are from the next milestone: a line of text and a bar
// from the milestone before it to the next one. Shows "Every milestone reached" past
// the last. Redrawn only when the count changes.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace game {

class MilestoneProgress : public engine::Component {
public:
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::Slider> bar;

    void onFrame() override;

private:
    std::optional<int> shown_;  // the count shown last
};

}  // namespace game
