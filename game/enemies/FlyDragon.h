#pragma once
// A scripted flyer: it flies to `pointToGo` at 6 units per second. Where it meets a
// "WayPoints" object it shows its mission object and screams; the way point goes at
// once, the dragon 2 s later.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class FlyDragon : public engine::Component {
public:
    static constexpr float kSpeed = 6;          // units per second
    static constexpr float kLingerTime = 2.0f;  // seconds after the way point

    engine::Ref<engine::AudioSource> ScreamDragon;
    engine::Ref<engine::GameObject> mission;
    engine::Ref<engine::GameObject> pointToGo;

    void onFrame() override;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
