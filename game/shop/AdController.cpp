/*
 * Keeps one controller across scene loads and passes its show requests to the advertising service,
 * dropping a request when nothing showable is ready.
 */
#include "game/shop/AdController.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"

namespace game {

void AdController::onCreated() {
    if (instance && instance.get() != this) {
        world().remove(gameObject());
        // Returning here keeps a duplicate from taking over instance or being kept across loads
        // while its object is removed.
        return;
    }
    instance = this;
    world().keepAcrossLoads(gameObject());
}

void AdController::onStart() {
    // Test mode on: the service shows test adverts only.
    world().services().ads().initialize(store_id, true);
}

void AdController::ShowRewardedvideo() { show(rewarded_video_id); }

void AdController::Showvideo() { show(video_id); }

void AdController::show(const std::string& placement) {
    engine::Ads& ads = world().services().ads();
    if (!ads.isReady(placement)) return;
    auto content = ads.content(placement);
    if (!content || !content->showable) return;
    ads.show(placement);
}

}  // namespace game
