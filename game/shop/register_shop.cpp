#include "engine/core/registry.h"
#include "game/shop/AdController.h"
#include "game/shop/register.h"
#include "game/shop/timeNow.h"

namespace game {

void registerShop(engine::TypeRegistry& r) {
    r.add<AdController>("AdController")
        .field("store_id", &AdController::store_id)
        .field("video_id", &AdController::video_id)
        .field("rewarded_video_id", &AdController::rewarded_video_id)
        .op("ShowRewardedvideo", &AdController::ShowRewardedvideo)
        .op("Showvideo", &AdController::Showvideo);
    // After the stage timer (order 100), so that it captures the stage's own time.
    r.add<timeNow>("timeNow").startOrder(200).op("PlayAD", &timeNow::PlayAD);

    r.classValue("AdController.instance", AdController::instance);
}

}  // namespace game
