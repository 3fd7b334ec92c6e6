/*
 * Describes the shop's components to the engine's type registry: each add call names a type and
 * chains its data members as fields and its callable methods as ops. An entry pairs a text name
 * with a C++ member, and the two are independent, so renaming a member leaves its text name as it
 * was. No purchase runs here; one begins later, when an op such as UniqueBox is called. Only
 * timeNow is given a start order, and one class-wide value is registered last.
 */
#include "engine/core/registry.h"
#include "game/shop/AdController.h"
#include "game/shop/Collect_reward_Claim.h"
#include "game/shop/HidePanel.h"
#include "game/shop/MilestoneProgress.h"
#include "game/shop/REward_Collect.h"
#include "game/shop/register.h"
#include "game/shop/shop.h"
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

    // Exposes the labels, panels and effects that the reveals use, and all eighteen purchases:
    // three boxes, nine exchanges and six packs. A new purchase needs its own op here besides its
    // method and its table row. The public reveal starters legendray, epiq and rara have no op;
    // show calls them during a purchase.
    r.add<shop>("shop")
        .field("rand", &shop::rand)
        .field("Legendry", &shop::Legendry)
        .field("LegendryP1", &shop::LegendryP1)
        .field("Epiq", &shop::Epiq)
        .field("EpiqP1", &shop::EpiqP1)
        .field("Rara", &shop::Rara)
        .field("RaraP1", &shop::RaraP1)
        .field("Panel", &shop::Panel)
        .field("BgPanel", &shop::BgPanel)
        .field("LegendryExplsion", &shop::LegendryExplsion)
        .field("EpiqExplsion", &shop::EpiqExplsion)
        .field("RaraExplsion", &shop::RaraExplsion)
        .field("WaringPopUp", &shop::WaringPopUp)
        .field("WaringInfo", &shop::WaringInfo)
        .field("PrizePicture", &shop::PrizePicture)
        .op("UniqueBox", &shop::UniqueBox)
        .op("GoldBox", &shop::GoldBox)
        .op("RareBox", &shop::RareBox)
        .op("KeyX1", &shop::KeyX1)
        .op("ActichmentX9", &shop::ActichmentX9)
        .op("CoinX200", &shop::CoinX200)
        .op("OMZX200", &shop::OMZX200)
        .op("LegendrayBookX2", &shop::LegendrayBookX2)
        .op("RareBookX1", &shop::RareBookX1)
        .op("RareBookX8", &shop::RareBookX8)
        .op("bossTicket", &shop::bossTicket)
        .op("UniqueStarX1", &shop::UniqueStarX1)
        .op("UniqueKeyX2", &shop::UniqueKeyX2)
        .op("UniqueKeyX7", &shop::UniqueKeyX7)
        .op("UniqueStarX5", &shop::UniqueStarX5)
        .op("UniqueStarX25", &shop::UniqueStarX25)
        .op("UniqueStarX99", &shop::UniqueStarX99)
        .op("CoinX100k", &shop::CoinX100k);
    // One op per milestone, thirteen in all, from 10 to 10000. The steps are uneven (10, 30, 50,
    // 100, 150 and so on), so each is spelled out.
    r.add<REward_Collect>("REward_Collect")
        .field("Claimed_Text", &REward_Collect::Claimed_Text)
        .field("warring_Msg", &REward_Collect::warring_Msg)
        .field("warring_Text", &REward_Collect::warring_Text)
        .op("X10", &REward_Collect::X10)
        .op("X30", &REward_Collect::X30)
        .op("X50", &REward_Collect::X50)
        .op("X100", &REward_Collect::X100)
        .op("X150", &REward_Collect::X150)
        .op("X200", &REward_Collect::X200)
        .op("X300", &REward_Collect::X300)
        .op("X400", &REward_Collect::X400)
        .op("X500", &REward_Collect::X500)
        .op("X1000", &REward_Collect::X1000)
        .op("X2000", &REward_Collect::X2000)
        .op("X5000", &REward_Collect::X5000)
        .op("X10000", &REward_Collect::X10000);
    // The flags cover the same thirteen steps as the ops of REward_Collect; keep both lists in
    // step when one changes.
    r.add<Collect_reward_Claim>("Collect_reward_Claim")
        .field("X10_Claimed", &Collect_reward_Claim::X10_Claimed)
        .field("X30_Claimed", &Collect_reward_Claim::X30_Claimed)
        .field("X50_Claimed", &Collect_reward_Claim::X50_Claimed)
        .field("X100_Claimed", &Collect_reward_Claim::X100_Claimed)
        .field("X150_Claimed", &Collect_reward_Claim::X150_Claimed)
        .field("X200_Claimed", &Collect_reward_Claim::X200_Claimed)
        .field("X300_Claimed", &Collect_reward_Claim::X300_Claimed)
        .field("X400_Claimed", &Collect_reward_Claim::X400_Claimed)
        .field("X500_Claimed", &Collect_reward_Claim::X500_Claimed)
        .field("X1000_Claimed", &Collect_reward_Claim::X1000_Claimed)
        .field("X2000_Claimed", &Collect_reward_Claim::X2000_Claimed)
        .field("X5000_Claimed", &Collect_reward_Claim::X5000_Claimed)
        .field("X10000_Claimed", &Collect_reward_Claim::X10000_Claimed);
    // Has fields but no op, while HidePanel below has one op and no fields; either part of a chain
    // may be left out.
    r.add<MilestoneProgress>("MilestoneProgress")
        .field("text", &MilestoneProgress::text)
        .field("bar", &MilestoneProgress::bar);
    r.add<HidePanel>("HidePanel").op("Hide", &HidePanel::Hide);

    // Given as the static member itself, not as a pointer to member like the entries above,
    // because it belongs to the class and not to one component.
    r.classValue("AdController.instance", AdController::instance);
}

}  // namespace game
