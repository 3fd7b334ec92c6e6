#pragma once
// What the stage buttons of the three selection screens share: the message panel
// shown when entry is refused, and the loading screen with its progress bar shown
// while the chosen stage loads in the background.
//
// A button may name a stage that is not in the build list yet (a mode whose later
// stages are still to come): pressing it logs one line naming the stage and changes
// nothing, so no loading screen hangs and no ticket is spent on it. A load that the
// engine refuses (a broken stage file) hides the loading screen again.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"

namespace game {

class StageSelection : public engine::Component {
public:
    int requiredLevelFinshed = 0;  // the mode's register value needed to enter
    engine::Ref<engine::GameObject> MsgrequiredLevelFinshed;  // shown when entry is refused
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Slider> slider;  // load progress, 0 to 1

protected:
    // Whether the stage is in the build list; logs the line above when it is not.
    bool stageBuilt(std::string_view scene) const;
    void showMessage() const;
    // Shows the loading screen and loads the scene in the background; the bar shows
    // the progress over 0.9 (the point where a load only waits to replace the scene).
    engine::Routine LoadAsynchronously(std::string name);
};

}  // namespace game
