// The window's placeholder advert: closed early it is skipped, watched it is finished.
#include "engine/backend/sdl/placeholder_ads.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

TEST(PlaceholderAds, EndsSkippedOrFinishedByWhenItIsClosed) {
    struct Case {
        double closeAt;  // seconds after show; negative: never closed
        double checkAt;
        std::optional<engine::AdResult> want;
    } cases[] = {
        {1, 1, engine::AdResult::Skipped},
        {3.5, 3.5, engine::AdResult::Finished},
        {-1, 5.9, std::nullopt},
        {-1, 6, engine::AdResult::Finished},
    };
    for (const Case& c : cases) {
        double clock = 100;
        engine::PlaceholderAds ads([&clock] { return clock; });
        ASSERT_TRUE(ads.isReady("rewardedVideo"));
        std::optional<engine::AdResult> got;
        int calls = 0;
        ads.show("rewardedVideo", [&](engine::AdResult r) {
            got = r;
            ++calls;
        });
        EXPECT_FALSE(ads.isReady("video"));  // one at a time
        clock += c.checkAt;
        if (c.closeAt >= 0) ads.close();
        ads.update();
        if (c.want) ads.close();  // a second close after the end changes nothing
        EXPECT_EQ(got, c.want) << c.closeAt << " " << c.checkAt;
        EXPECT_LE(calls, 1);
        EXPECT_EQ(ads.showing(), !c.want.has_value());
    }
    engine::PlaceholderAds ads([] { return 0.0; });
    std::optional<engine::AdResult> got;
    ads.show("nowhere", [&](engine::AdResult r) { got = r; });
    EXPECT_EQ(got, engine::AdResult::Failed);
}

}  // namespace
