#pragma once
// A coin, taken by the character's collecting area (tag "Collect"): adds Amount to the
// coins, shows "+Amount" in the coin colour and bursts into CoinExpolosion.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class coinScript : public engine::Component {
public:
    engine::TemplateRef CoinExpolosion;  // the burst effect
    int Amount = 1;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
