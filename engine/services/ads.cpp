/*
 * Holds game time while a provider shows an advert. show() raises onScreen_ and the shared
 * time_.holds together, and the provider's callback lowers both. Replacing the provider or
 * destroying Ads returns what is outstanding through release().
 */
#include "engine/services/ads.h"

#include <memory>

#include "engine/core/time.h"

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

Ads::~Ads() { release(); }

void Ads::setProvider(std::unique_ptr<AdProvider> provider) {
    release();
    // Raised before the old provider is destroyed, so an end it reports from its destructor
    // already counts as stale.
    ++providerGeneration_;
    provider_ = std::move(provider);
}

void Ads::release() {
    // Subtracts only this service's share: of 3 holds with 2 adverts on screen, 1 remains.
    time_.holds -= onScreen_;
    onScreen_ = 0;
}

void Ads::show(std::string_view placement, std::function<void(AdResult)> done) {
    ++showCalls_;
    if (!isReady(placement)) {
        if (done) done(AdResult::Failed);
        return;
    }
    // Held from here until the provider reports the end, once, however often it calls.
    ++onScreen_;
    ++time_.holds;
    // Shared, because copies of the std::function must see the same flag.
    auto ended = std::make_shared<bool>(false);
    provider_->show(placement, [this, ended, generation = providerGeneration_,
                                done = std::move(done)](AdResult result) {
        if (*ended) return;
        *ended = true;
        if (generation == providerGeneration_ && onScreen_ > 0) {
            --onScreen_;
            --time_.holds;
        }
        if (done) done(result);
    });
}

}  // namespace engine
