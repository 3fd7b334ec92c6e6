#pragma once
// The advert the window shows in place of a real advertising service: a card that
// the player can close after a few seconds, and that ends by itself a little later.
// Closed early it counts as skipped; watched to its end, or closed once the wait is
// over, as finished.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/services/ads.h"

namespace engine {

class PlaceholderAds : public AdProvider {
public:
    static constexpr double kCloseAfter = 3;  // seconds before closing counts as watched
    static constexpr double kLength = 6;      // seconds until it ends by itself

    // `now` tells the time in seconds (real time: the game may be stopped meanwhile).
    explicit PlaceholderAds(std::function<double()> now) : now_(std::move(now)) {}

    bool isReady(std::string_view placement) override;
    void show(std::string_view placement, std::function<void(AdResult)> done) override;

    bool showing() const { return showing_; }
    // Seconds until closing counts as watched (0 once it does).
    double waitLeft() const;
    // The player closes the card.
    void close();
    // Ends the advert when its time is up; call once a frame.
    void update();

private:
    void end(AdResult result);

    std::function<double()> now_;
    std::function<void(AdResult)> done_;
    double started_ = 0;
    bool showing_ = false;
};

}  // namespace engine
