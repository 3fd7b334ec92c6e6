#pragma once
// Platforms that take turns: each in list order starts its own cycle cycleTime after
// the one before, shown for cycleTime and then hidden while the others have theirs
// (cycleTime x toggleTime). With n >= 2 platforms exactly one is shown at a time; a
// single one is shown and hidden for cycleTime each. Start later platforms hidden in
// the scene, so that only the first shows before its turn comes round.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class PlatformManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> platforms;
    int numberOfPlatforms = 0;
    int toggleTime = 0;   // cycles each platform waits hidden
    float cycleTime = 2;  // seconds

    void onStart() override;

private:
    engine::Routine startCycles();
    engine::Routine cycle(engine::Ref<engine::GameObject> platform);
};

}  // namespace game
