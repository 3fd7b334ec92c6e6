#pragma once
// The stage countdown. Shows the whole seconds left (halves round to the even
// neighbour: 2.5 shows 2, 3.5 shows 4) on the label of its own object and on a
// slider. When the time is up it clears the stage through the hub and opens the exit
// portal, or, in a stage that requires pets, the game-over panel if too few were
// found; it keeps doing so every frame until the scene is left, so a time restored
// later (the extra-time advert) simply counts down again.
//
// It starts after the hub (see register_stages.cpp): the stage's time is timeBar,
// which it also writes into the hub for the hub's later resets.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace game {

class Timer : public engine::Component {
public:
    static inline float timeLeft = 0;  // seconds left in the stage

    engine::Ref<engine::TextLabel> text;  // taken from its own object at the start
    engine::Ref<engine::Slider> slider;
    int timeBar = 0;  // the stage's length in seconds
    engine::Ref<engine::GameObject> portal;
    int pets = 0;  // pets required when ApplyPets
    bool ApplyPets = false;
    engine::Ref<engine::GameObject> gameOver;

    void onStart() override;
    void onFrame() override;

    // Whether the clock has run out on a stage that requires pets before all were
    // found: the stage is lost, and the game-over panel shows.
    bool lostOnTime() const;

    // Nearest whole number, halves to the even neighbour.
    static float roundHalfToEven(float value);
};

}  // namespace game
