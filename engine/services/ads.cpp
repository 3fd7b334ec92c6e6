#include "engine/services/ads.h"

namespace engine {

void Ads::initialize(std::string gameId, bool testMode) {
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    initialized_ = true;
}

bool Ads::isReady(std::string_view placement) const {
    return initialized_ && provider_ && provider_->isReady(placement);
}

std::optional<AdContent> Ads::content(std::string_view placement) const {
    if (!isReady(placement)) return std::nullopt;
    return AdContent{std::string(placement), true};
}

void Ads::show(std::string_view placement, std::function<void(AdResult)> done) {
    ++showCalls_;
    if (!isReady(placement)) {
        if (done) done(AdResult::Failed);
        return;
    }
    provider_->show(
        placement, done ? std::move(done) : [](AdResult) {});
}

}  // namespace engine
