/*
 * Runs a pretend advert from a clock: whether it is showing, when it started and one callback to
 * report to. A shown advert ends through a single function, whether closed or timed out.
 */
#include "engine/backend/sdl/placeholder_ads.h"

#include <algorithm>

namespace engine {

bool PlaceholderAds::isReady(std::string_view placement) {
    return !showing_ && (placement == "video" || placement == "rewardedVideo");
}

void PlaceholderAds::show(std::string_view placement, std::function<void(AdResult)> done) {
    if (!isReady(placement)) {
        if (done) done(AdResult::Failed);
        return;
    }
    showing_ = true;
    started_ = now_();
    done_ = std::move(done);
}

double PlaceholderAds::waitLeft() const {
    return showing_ ? std::max(0.0, kCloseAfter - (now_() - started_)) : 0.0;
}

void PlaceholderAds::close() {
    // Closed at 2 seconds, 1 is left, so skipped; at 4 none is, so finished.
    if (showing_) end(waitLeft() > 0 ? AdResult::Skipped : AdResult::Finished);
}

void PlaceholderAds::update() {
    if (showing_ && now_() - started_ >= kLength) end(AdResult::Finished);
}

void PlaceholderAds::end(AdResult result) {
    showing_ = false;
    // The callback is moved out and the state reset before the call, because show() called from
    // inside it stores a new callback here.
    auto done = std::move(done_);
    done_ = {};
    if (done) done(result);  // may show another advert
}

}  // namespace engine
