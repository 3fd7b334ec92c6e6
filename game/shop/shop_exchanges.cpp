// The shop's exchanges and packs.
#include "game/shop/amounts.h"
#include "game/shop/shop.h"
#include "game/shop/shop_tables.h"
#include "game/state/PlayerState.h"

namespace game {

namespace t = shop_tables;

// Each method only picks its table row; prices, amounts and messages are changed in
// shop_tables.cpp.
void shop::KeyX1() { trade(t::keyX1); }
void shop::ActichmentX9() { trade(t::actichmentX9); }
void shop::CoinX200() { trade(t::coinX200); }
void shop::OMZX200() { trade(t::omzX200); }
void shop::LegendrayBookX2() { trade(t::legendrayBookX2); }
void shop::RareBookX1() { trade(t::rareBookX1); }
void shop::RareBookX8() { trade(t::rareBookX8); }
void shop::bossTicket() { trade(t::bossTicket); }
void shop::UniqueStarX1() { trade(t::uniqueStarX1); }

void shop::UniqueKeyX2() { trade(t::uniqueKeyX2); }
void shop::UniqueKeyX7() { trade(t::uniqueKeyX7); }
void shop::UniqueStarX5() { trade(t::uniqueStarX5); }
void shop::UniqueStarX25() { trade(t::uniqueStarX25); }
void shop::UniqueStarX99() { trade(t::uniqueStarX99); }
void shop::CoinX100k() { trade(t::coinX100k); }

// Every part of the price is tested before any is taken, so a trade never pays partly.
void shop::trade(const t::Exchange& exchange) {
    if (!hubReady()) return;
    // Covers only the rows in use: the remaining slots of the four hold null pointers. A pack has
    // a count of 0, so both loops are skipped and its null warning is never called.
    const std::span<const t::Cost> price(exchange.price.data(), exchange.priceCount);
    for (const t::Cost& cost : price) {
        // Rows are tested one by one, not summed, so a price should name each register once.
        if (*cost.amount < cost.price) {
            warn(exchange.warning());
            return;
        }
    }
    // Cannot go below zero here: 1000 coins minus 1000 leaves 0.
    for (const t::Cost& cost : price) *cost.amount -= cost.price;
    addAmount(*exchange.grant, exchange.amount);
    show(exchange.reveal, times(exchange.amount), exchange.label, exchange.picture);
    PlayerState::ps->save();
}

}  // namespace game
