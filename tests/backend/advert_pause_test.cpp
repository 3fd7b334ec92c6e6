// The window's placeholder advert over the first stage: the stage stands still behind
// it, and the continue goes on once it closes, however it closes.
#include <memory>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/event_translator.h"
#include "engine/backend/sdl/placeholder_ads.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "game/combat/HealthBarShrink.h"
#include "game/input_bindings.h"
#include "game/stages/Timer.h"
#include "game/state/PlayerState.h"
#include "support/game_fixture.h"
#include "support/sdl_events.h"

namespace {

using engine::PlaceholderAds;
using game::PlayerState;
using game::Timer;

class AdvertOverStage : public testsupport::GameFixture {
protected:
    void SetUp() override {
        makeShippedWorld();
        world->services().setScreenSize(1280, 720);
        auto ads = std::make_unique<PlaceholderAds>([this] { return clock; });
        advert = ads.get();
        world->services().ads().setProvider(std::move(ads));
        translator = std::make_unique<engine::EventTranslator>(*world, game::inputBindings());
        // As the window does: real time goes on, and the advert ends when its time is up.
        world->setFrameStartHook([this](engine::World&) {
            clock += kFrame;
            advert->update();
        });
        ASSERT_TRUE(world->loadSceneNow("Snack1")) << world->lastError();
    }

    // A left click at a canvas point (window pixels, y down, on a 1280x720 window).
    void click(float x, float y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            translator->handle(
                testsupport::sdl::mouse(type, static_cast<int>(x), static_cast<int>(720 - y)));
    }

    double clock = 100;
    PlaceholderAds* advert = nullptr;
    std::unique_ptr<engine::EventTranslator> translator;
};

TEST_F(AdvertOverStage, ContinueWaitsBehindTheAdvertAndTheStageStartsItsClockAfterwards) {
    struct Case {
        const char* what;
        double closeAfter;  // seconds of the advert; it ends by itself after 6
    } cases[] = {{"skipped", 1.5}, {"watched to its end", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        frames(30);
        object("Canvas/healthbar").getComponent<game::HealthBarShrink>()->decressDmg(1000);
        frames(5);
        ASSERT_TRUE(world->find("Canvas/GameOver"));
        engine::Ref<PlayerState> hub = PlayerState::ps;

        click(640, 338);  // CONTINUE on the game-over card, above its label
        ASSERT_TRUE(advert->showing());
        EXPECT_FALSE(world->find("Canvas/GameOver"));
        const double shownAt = clock;
        while (advert->showing() && clock - shownAt < 8) {
            if (clock - shownAt >= c.closeAfter) advert->close();
            frames(1);
            if (!advert->showing()) break;
            ASSERT_TRUE(hub) << "the stage reloaded behind the advert";
            EXPECT_EQ(Timer::timeLeft, 60.0f);
        }
        ASSERT_FALSE(advert->showing());
        EXPECT_NEAR(clock - shownAt, std::min(c.closeAfter, PlaceholderAds::kLength), 0.05);

        seconds(0.3);
        EXPECT_TRUE(hub) << "the continue waits 0.4 s of play after the advert";
        seconds(0.2);
        EXPECT_FALSE(hub);
        seconds(2);
        EXPECT_NEAR(Timer::timeLeft, 58.0f, 0.2f) << "the new stage's clock started with it";
    }
}

}  // namespace
