/*
 * Checks the services a world offers: opening web addresses, finding and creating the data
 * directory, showing adverts through a replaceable provider, and running tweens. The tests reach
 * them through a fixture's world, while environment variables belong to the whole process and are
 * put back by a scoped helper. Advert tests hand a local provider to the engine and keep a
 * reference to it, to see what it was asked and to decide when an advert ends. Tween tests collect
 * the values given to the setters, and move time either by updating the tweens directly or by
 * running whole frames.
 */
#include "engine/services/services.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/data_directory.h"
#include "engine/services/tween.h"
#include "engine/services/web_address.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// The fixture has the same name as the engine's class, so the tests write engine::Services in full
// when they mean the latter.
class Services : public testsupport::WorldFixture {
protected:
    Services() { makeWorld(); }
    // Looks the world up on each call, so it stays right after a test replaces the world with
    // makeWorld().
    engine::Services& services() { return world->services(); }
};

// ---- web addresses

TEST_F(Services, OnlyPlainWebAddressesOpen) {
    struct Case {
        std::string address;
        bool opens;
    };
    // The scheme may be in capitals, but it must be http or https with something after it. Spaces
    // and control characters are refused wherever they stand, and a leading space is not trimmed
    // away.
    const Case cases[] = {
        {"https://example.org/support?page=1#top", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"http://x y", false},
        {"http://x\ny", false},
        {"http://x\ty", false},
        {std::string("http://x\0y", 10), false},
        {"http://x\x7fy", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that the error count below belongs to this address alone.
        engine::Log::clear();
        EXPECT_EQ(engine::isWebAddress(c.address), c.opens) << c.address;
        EXPECT_EQ(services().openUrl(c.address), c.opens) << c.address;
        if (c.opens) {
            EXPECT_EQ(services().lastOpenedUrl(), c.address);
        }
        // A refusal logs one error for the two calls above together, not one for each.
        EXPECT_EQ(errors().size(), c.opens ? 0u : 1u) << c.address;
    }
    EXPECT_EQ(services().lastOpenedUrl(), "HTTPS://example.org");  // refusals leave it alone
}

// ---- data directory

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer hold the old value
        // once the variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value means the variable is to be absent, which is different from set but empty.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    // The value may be a temporary, since setenv copies it.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ServicesDataDir, FollowsTheXdgRules) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(engine::xdgDataDirectory("game"), fs::path("/data/home/game"));
    }
    // The cast gives the list one element type, as a bare nullptr would not match the strings.
    // Unset, empty and relative values all fall back to the directory under HOME.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(engine::xdgDataDirectory("game"), fs::path("/home/player/.local/share/game"))
            << (ignored ? ignored : "unset");
    }
}

TEST_F(Services, DataDirIsCreatedPrivateOnFirstUseAndCanBeOverridden) {
    // Neither folder exists yet, so creating the directory has to make its parent as well.
    fs::path dir = assets.path() / "saves" / "nested";
    services().setDataDir(dir);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(services().dataDir(), dir);
    ASSERT_TRUE(fs::is_directory(dir));
    // The mask leaves out the set-id and sticky bits, so only the read, write and execute rights
    // are compared.
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);

    // Set before the second world exists, so its default directory falls inside the test's own
    // folder and not in the user's home.
    ScopedEnv xdg("XDG_DATA_HOME", (assets.path() / "xdg").c_str());
    engine::World other(registry, engine::Project{});
    EXPECT_EQ(other.services().dataDir(), assets.path() / "xdg" / engine::Services::kDataFolder);
    EXPECT_TRUE(fs::is_directory(other.services().dataDir()));
}

TEST_F(Services, DataDirThatCannotBeMadeLogsOneLine) {
    // A plain file where a parent folder is needed makes creation fail whatever rights the user
    // running the test has.
    assets.write("file", "in the way");
    services().setDataDir(assets.path() / "file" / "saves");
    // Asked twice, because a failure must be logged once and not at each call.
    services().dataDir();
    services().dataDir();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(errors()[0].starts_with("cannot create the data directory ")) << errors()[0];
}

// ---- advertising stand-in

TEST_F(Services, AdsAreOfflineHeadlessAndFailAtOnce) {
    engine::Ads& ads = services().ads();
    EXPECT_FALSE(ads.isInitialized());
    ads.initialize("1234567", true);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_TRUE(ads.testMode());
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    EXPECT_FALSE(ads.content("rewardedVideo"));
    std::vector<engine::AdResult> results;
    ads.show("rewardedVideo", [&](engine::AdResult r) { results.push_back(r); });
    // The result is already there when show() returns; no frame has to run first.
    EXPECT_EQ(results, (std::vector<engine::AdResult>{engine::AdResult::Failed}));
    ads.show("video");  // no callback is fine
    // Both requests count, although neither showed anything and one had no callback.
    EXPECT_EQ(ads.showCalls(), 2);
}

TEST_F(Services, AProviderServesReadyPlacementsOnceInitialised) {
    // Calls done from inside show(), so the result arrives before the call to Ads returns.
    struct Placeholder : engine::AdProvider {
        std::vector<std::string> shown;
        bool isReady(std::string_view placement) override { return placement == "video"; }
        void show(std::string_view placement, std::function<void(engine::AdResult)> done) override {
            shown.emplace_back(placement);
            done(engine::AdResult::Skipped);
        }
    };
    auto provider = std::make_unique<Placeholder>();
    // Taken before the move below, after which Ads owns the provider.
    Placeholder& p = *provider;
    engine::Ads& ads = services().ads();
    ads.setProvider(std::move(provider));
    EXPECT_FALSE(ads.isReady("video"));  // not initialised yet
    ads.initialize("1234567", false);
    EXPECT_TRUE(ads.isReady("video"));
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    ASSERT_TRUE(ads.content("video"));
    EXPECT_TRUE(ads.content("video")->showable);
    std::vector<engine::AdResult> results;
    ads.show("video", [&](engine::AdResult r) { results.push_back(r); });
    // This placement is not ready, so the provider is never asked to show it and the caller gets
    // Failed.
    ads.show("rewardedVideo", [&](engine::AdResult r) { results.push_back(r); });
    EXPECT_EQ(p.shown, (std::vector<std::string>{"video"}));
    EXPECT_EQ(results,
              (std::vector<engine::AdResult>{engine::AdResult::Skipped, engine::AdResult::Failed}));
}

// An advert on screen pauses the game until the provider reports its end, however it
// ends; a time scale the game set meanwhile is the one in force afterwards.
TEST_F(Services, AnAdvertOnScreenStopsGameTimeUntilItEnds) {
    // Keeps the callback instead of calling it, which leaves the advert on screen until the case
    // ends it. It reports ready only while it holds no callback.
    struct HeldAdvert : engine::AdProvider {
        std::function<void(engine::AdResult)> done;
        bool isReady(std::string_view) override { return !done; }
        void show(std::string_view, std::function<void(engine::AdResult)> d) override {
            done = std::move(d);
        }
    };
    struct Case {
        const char* what;
        float scaleSetMeanwhile;  // negative: the game leaves the scale alone
        std::function<void(HeldAdvert&, engine::Ads&)> end;
        float scaleAfter;
    } cases[] = {
        {"finished", -1, [](HeldAdvert& p, engine::Ads&) { p.done(engine::AdResult::Finished); },
         0.5f},
        {"skipped, told twice", -1,
         [](HeldAdvert& p, engine::Ads&) {
             // A copy, so both calls reach the same function whatever the first one does to the
             // provider's member.
             auto done = p.done;
             done(engine::AdResult::Skipped);
             done(engine::AdResult::Skipped);
         },
         0.5f},
        {"failed while showing", -1,
         [](HeldAdvert& p, engine::Ads&) { p.done(engine::AdResult::Failed); }, 0.5f},
        {"provider taken away", -1, [](HeldAdvert&, engine::Ads& ads) { ads.setProvider(nullptr); },
         0.5f},
        {"the game unpaused meanwhile", 1,
         [](HeldAdvert& p, engine::Ads&) { p.done(engine::AdResult::Finished); }, 1},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no provider, time scale or open advert carries over from
        // the last one.
        makeWorld();
        auto provider = std::make_unique<HeldAdvert>();
        HeldAdvert& p = *provider;
        engine::Ads& ads = services().ads();
        ads.setProvider(std::move(provider));
        ads.initialize("1234567", true);
        // Not the usual 1, so that going back to a fixed 1 instead of the game's own scale would
        // show up.
        world->time().timeScale = 0.5f;
        std::vector<engine::AdResult> results;
        ads.show("video", [&](engine::AdResult r) { results.push_back(r); });
        const double clock = world->time().time;
        frames(30);
        // The new scale must not restart the clock while the advert is up: the 30 frames after it
        // are still expected to add nothing.
        if (c.scaleSetMeanwhile >= 0) world->time().timeScale = c.scaleSetMeanwhile;
        frames(30);
        EXPECT_EQ(world->time().time, clock) << c.what;
        EXPECT_EQ(world->time().deltaTime, 0) << c.what;
        EXPECT_EQ(ads.onScreen(), 1) << c.what;

        c.end(p, ads);
        EXPECT_EQ(ads.onScreen(), 0) << c.what;
        const bool reported = std::string(c.what) != "provider taken away";
        // Being told twice still gives one result; taking the provider away gives none, though it
        // does end the pause.
        EXPECT_EQ(results.size(), reported ? 1u : 0u) << c.what;
        frames(1);
        EXPECT_FLOAT_EQ(world->time().deltaTime, kFrame * c.scaleAfter) << c.what;
        EXPECT_EQ(world->time().timeScale, c.scaleAfter) << c.what;
    }
}

// ---- tweens

class ServicesTween : public testsupport::WorldFixture {
protected:
    ServicesTween() {
        loadInline(R"({"objects": [{"name": "Player"}]})");
        // A tween needs a component as its owner, and a bare one will do.
        owner = &object("Player").addComponent<engine::Component>();
    }
    engine::Tweens& tweens() { return world->tweens(); }
    engine::Component* owner = nullptr;
    std::vector<float> values;
    // Setters made here share one list, so values from several tweens stand in the order the
    // tweens were called. The setter holds this fixture's address and must not be called after the
    // test.
    std::function<void(float)> record() {
        return [this](float v) { values.push_back(v); };
    }
};

TEST_F(ServicesTween, EasesOutQuadByDefaultAndEndsExactlyOnTheTarget) {
    engine::TweenId id = tweens().to(*owner, 14, 0, 0.8f, record());
    tweens().to(*owner, 0, 10, 1, record(), engine::Ease::Linear);
    EXPECT_EQ(values, (std::vector<float>{14, 0}));  // each starts at its first value
    values.clear();
    tweens().update(0.4f);  // halfway: out-quad has covered three quarters
    // Half the time is left, so out-quad stands at 1 - 0.5 * 0.5 = 0.75 of the way: 14 - 10.5 =
    // 3.5.
    EXPECT_FLOAT_EQ(values[0], 14 - 14 * 0.75f);
    EXPECT_FLOAT_EQ(values[1], 4);
    values.clear();
    // The first tween is now at 0.9 s of its 0.8 and must land on 0 exactly, without overshooting;
    // the second is still running.
    tweens().update(0.5f);
    EXPECT_EQ(values[0], 0);
    EXPECT_FALSE(tweens().isRunning(id));
    tweens().update(0.2f);
    EXPECT_EQ(values.back(), 10);
    EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(ServicesTween, StopsWhenItsOwnerIsRemovedOrItIsKilled) {
    tweens().to(*owner, 0, 1, 1, record());
    engine::TweenId killed =
        tweens().to(object("Player").addComponent<engine::Component>(), 5, 6, 1, record());
    EXPECT_TRUE(tweens().kill(killed));
    EXPECT_FALSE(tweens().kill(killed));
    world->remove(object("Player"));
    // Drops the starting values 0 and 5, which both setters received when their tweens were made.
    values.clear();
    tweens().update(0.1f);  // removed this frame: already no calls
    frames(2);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(ServicesTween, FollowsScaledGameTimeInTheWorldsFrame) {
    tweens().to(*owner, 0, 1, 0.5f, record(), engine::Ease::Linear);
    world->time().timeScale = 0;
    frames(30);
    EXPECT_EQ(values.back(), 0);
    world->time().timeScale = 0.5f;
    frames(30);  // 0.25 s of game time
    // 0.25 s out of 0.5 s on a linear tween is half of the way from 0 to 1.
    EXPECT_NEAR(values.back(), 0.5f, 1e-4);
}

TEST_F(ServicesTween, ASetterMayStartAndKillTweensWhileTheyAdvance) {
    // Declared ahead of the tween because its setter needs its own id. The setter is first called
    // inside to(), before the id is returned, so advancing keeps that call from doing anything.
    engine::TweenId first = 0;
    bool advancing = false;
    first = tweens().to(*owner, 0, 1, 1, [&](float) {
        if (!advancing) return;
        // Enough new tweens to outgrow any list the update is walking.
        for (int i = 0; i < 200; ++i) tweens().to(*owner, 0, 1, 1, record());
        tweens().kill(first);
    });
    tweens().to(*owner, 0, 1, 1, record());  // walked after the first one's setter
    advancing = true;
    values.clear();
    tweens().update(0.1f);
    // That is 1 + 200: tweens started during an update are not advanced by it, or each would have
    // added a second value.
    EXPECT_EQ(values.size(), 201u);  // the second one, plus each new one's first value
    EXPECT_FALSE(tweens().isRunning(first));
    EXPECT_EQ(tweens().running(), 201u);
    values.clear();
    tweens().update(0.1f);
    // Each of the 201 left is called once. Had the killed tween run again, its setter would have
    // added 200 more.
    EXPECT_EQ(values.size(), 201u);
}

}  // namespace
