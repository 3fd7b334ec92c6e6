#pragma once
// The one component that talks to the advertising service. The first one created in
// the process stays for good (it survives every scene load) and initialises the
// service when it starts; any later one removes its own object when created.
// Showing never waits and never reports how the advert ended: callers go on as if
// it had been shown.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class AdController : public engine::Component {
public:
    // The surviving controller; empty until the first one is created.
    static inline engine::Ref<AdController> instance;

    // The advertising service's game identifier: a deployment setting, set in the
    // scene for the build being shipped; none is built in.
    std::string store_id;
    std::string video_id = "video";                   // placement of the plain advert
    std::string rewarded_video_id = "rewardedVideo";  // placement of the rewarded advert

    void onCreated() override;
    void onStart() override;

    // Shows the placement's advert if the service has showable content ready;
    // otherwise nothing happens.
    void ShowRewardedvideo();
    void Showvideo();

private:
    void show(const std::string& placement);
};

}  // namespace game
