#pragma once
// The parts of the engine a world owns that live a floor above core: physics, input,
// services and tweens. Core knows them only through this interface; each part's
// registration function (engine/engine_types.h) tells the registry how to make it,
// and every world made with that registry makes its own.
#include <functional>
#include <memory>

namespace engine {

class World;

class WorldPart {
public:
    virtual ~WorldPart() = default;
    // First thing in every frame.
    virtual void beginFrame() {}
    // In every fixed step, after each onFixedStep has run.
    virtual void fixedStep(float /*step*/) {}
    // After the frame's routines have resumed; dt is the frame's scaled time.
    virtual void afterRoutines(float /*dt*/) {}
    // Before the objects of the current scene go for the next one's.
    virtual void beforeSceneChange() {}
};

// One slot per part, in the order the world makes them and calls their hooks.
enum class WorldPartSlot { Physics, Input, Services, Tweens, Count };

using WorldPartMaker = std::function<std::unique_ptr<WorldPart>(World&)>;

}  // namespace engine
