#pragma once
// An advert provider for tests: every advert is ready, and the placements shown are
// kept in order. Each advert finishes at once, or never ends when made that way.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/ads.h"

namespace testsupport {

class ReadyAds : public engine::AdProvider {
public:
    enum class Ending { Finishes, Never };

    explicit ReadyAds(std::vector<std::string>& shown, Ending ending = Ending::Finishes)
        : shown_(shown), ending_(ending) {}
    bool isReady(std::string_view) override { return true; }
    void show(std::string_view placement, std::function<void(engine::AdResult)> done) override {
        shown_.emplace_back(placement);
        if (ending_ == Ending::Finishes) done(engine::AdResult::Finished);
    }

private:
    std::vector<std::string>& shown_;
    Ending ending_;
};

}  // namespace testsupport
