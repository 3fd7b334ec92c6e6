#pragma once
// An on-screen button that drives the named button `buttonName` in Input
// ("jumpButton", "dashButton"): the window backend holds it while a touch or the
// mouse is down on it.
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class TouchButton : public Widget {
public:
    std::string buttonName;
    Color color{1, 1, 1, 0.5f};

    void setHeld(bool down);
    bool held() const;
};

}  // namespace engine
