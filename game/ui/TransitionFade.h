#pragma once
// The scene change's overlay: when its animator's "Start" fires, a full-screen cover
// fades in over the scene during the transition's wait, and the loading bar comes up
// on the dark screen it leaves. The fade counts game time, as the wait does, so a
// transition pressed while paused stays clear until the time scale is raised. "End"
// takes the cover away (a scene that could not be loaded leaves the player where they
// were).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/animator.h"
#include "engine/ui/panel.h"

namespace game {

class TransitionFade : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;  // on this object, taken at start
    engine::Ref<engine::Panel> cover;    // hidden until the fade; its colour is the end
    float seconds = 1;                   // the fade's length in game time

    void onStart() override;
    void onFrame() override;

private:
    float fullAlpha_ = 1;  // the cover's own opacity, reached at the end of the fade
    float elapsed_ = -1;   // game seconds into the fade; negative before it starts
};

}  // namespace game
