#pragma once
// A plain coloured card behind other widgets (dialogs, the dimmed backdrop).
#include "engine/ui/widget.h"

namespace engine {

class Panel : public Widget {
public:
    Color color{0, 0, 0, 0.6f};
};

}  // namespace engine
