#pragma once
// The logo scene's hand-over: 2 s of game time after its scene starts, the scene
// named SceneName replaces it.
#include <string>

#include "engine/core/component.h"

namespace game {

class logoScript : public engine::Component {
public:
    static constexpr float kShowSeconds = 2;

    std::string SceneName;  // the scene after the logo (the start menu)

    void onStart() override;

private:
    engine::Routine LoadNext();
};

}  // namespace game
