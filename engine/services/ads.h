#pragma once
// The advertising service's stand-in. The game initialises it with its game
// identifier, asks whether a placement ("video", "rewardedVideo") is ready, gets the
// placement's content and shows it.
//
// Without a provider the service is offline, as in every headless run: no placement
// is ready, there is no content, and show() reports Failed at once, before it
// returns. A window backend may install a provider (a placeholder advert); results
// then come whenever the provider reports them.
//
// While an advert is on screen the game is paused: game time stands still (a hold on
// the world's time, time.h) from the moment the provider starts showing it until it
// reports how it ended, whatever the result, or until the provider is taken away.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdResult { Finished, Skipped, Failed };

// What a ready placement offers. Only showable content may be shown.
struct AdContent {
    std::string placement;
    bool showable = true;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual bool isReady(std::string_view placement) = 0;
    // Shows the advert and calls done exactly once when it ends.
    virtual void show(std::string_view placement, std::function<void(AdResult)> done) = 0;
};

struct Time;

class Ads {
public:
    explicit Ads(Time& time) : time_(time) {}
    ~Ads();
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    void initialize(std::string gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    // False until initialised, and always while offline.
    bool isReady(std::string_view placement) const;
    // The content of a ready placement; none otherwise.
    std::optional<AdContent> content(std::string_view placement) const;
    // Shows the placement's advert; done (may be empty) hears how it ended. A
    // placement that is not ready fails at once.
    void show(std::string_view placement, std::function<void(AdResult)> done = {});

    // Replaces the provider; an advert of the old one still on screen no longer holds
    // the game.
    void setProvider(std::unique_ptr<AdProvider> provider);
    bool online() const { return provider_ != nullptr; }

    int showCalls() const { return showCalls_; }  // show() calls so far, shown or not
    int onScreen() const { return onScreen_; }    // adverts shown and not yet ended

private:
    void release();

    Time& time_;
    std::unique_ptr<AdProvider> provider_;
    int onScreen_ = 0;
    // Ends reported by an earlier provider are not this one's: they release nothing.
    unsigned providerGeneration_ = 0;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    int showCalls_ = 0;
};

}  // namespace engine
