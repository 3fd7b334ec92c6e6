/*
 * Carries a loot box purchase from price to prize, and runs the reveals that exchanges and packs
 * share. A box method hands its table row to open, which checks the hub, takes the price and draws
 * a prize number, then either adds an amount or passes an item table to unlock. Both paths call
 * show and then one save, so registers, panel and file change in that order. Every draw overwrites
 * the member rand, so later steps work from the returned value.
 */
#include "game/shop/shop.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "game/shop/amounts.h"
#include "game/shop/shop_tables.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"

namespace game {

using shop_tables::RevealKind;

namespace {
void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* l = label.get()) l->text = text;
}
}  // namespace

void shop::UniqueBox() { open(shop_tables::uniqueBox); }
void shop::GoldBox() { open(shop_tables::goldBox); }
void shop::RareBox() { open(shop_tables::rareBox); }

// Tested before a price is taken, because the purchase code later calls PlayerState::ps->save()
// without testing ps again.
bool shop::hubReady() const {
    if (PlayerState::ps) return true;
    engine::Log::error(gameObject().path() + ": shop: no state hub to save to; nothing bought");
    return false;
}

std::string shop::times(int amount) { return "X" + std::to_string(amount); }

int shop::draw(int min, int max) {
    rand = engine::Random::range(min, max);
    return rand;
}

// Popup and label are tested separately, so a missing one does not hold back the other.
void shop::warn(std::string text) {
    if (engine::GameObject* popup = WaringPopUp.get()) popup->setActive(true);
    if (engine::TextLabel* info = WaringInfo.get()) info->text = std::move(text);
}

void shop::open(const shop_tables::Box& box) {
    if (!hubReady()) return;
    // Holding exactly the cost is enough: 200 OMZ pays for a box costing 200 and leaves 0.
    if (*box.price < box.cost) {
        warn(box.warning());
        return;
    }
    *box.price -= box.cost;
    // Prize numbers start at 1, array indexes at 0: a draw of 8 reads prizes[7], the card table in
    // uniqueBox.
    const shop_tables::Prize& prize =
        box.prizes[static_cast<size_t>(draw(1, static_cast<int>(box.prizes.size())) - 1)];
    // Must come before the amount code: an item prize has a null amount pointer, and unlock does
    // its own show and save.
    if (prize.items) {
        unlock(*prize.items);
        return;
    }
    // A fixed amount needs no second draw, so rand then still holds the prize number.
    const int amount = prize.min == prize.max ? prize.min : draw(prize.min, prize.max);
    addAmount(*prize.amount, amount);
    show(prize.reveal, times(amount), prize.name, prize.picture);
    PlayerState::ps->save();
}

void shop::unlock(const shop_tables::ItemTable& table) {
    const int number = draw(1, table.count);
    const auto index = static_cast<size_t>(number - 1);
    const shop_tables::Item* item = index < table.items.size() ? &table.items[index] : nullptr;
    // The null test must stay first. In goldItemTable, number 10 gives index 9 with only nine
    // items listed, so item is null and stars are drawn.
    if (!item || *item->flag) {
        const int stars = draw(table.starsMin, table.starsMax);
        addAmount(UniqueStar::UniqueStarAmount, stars);
        show(RevealKind::Legendary, times(stars), table.starsLabel, "unique_star");
        PlayerState::ps->save();
        return;
    }
    *item->flag = true;
    show(RevealKind::Legendary, item->label, item->kind, item->picture);
    // Exactly one save runs per unlock, chosen by the item's row.
    if (item->save == shop_tables::SaveKind::Shots) {
        PlayerState::ps->saveShot();
    } else {
        PlayerState::ps->save();
    }
}

void shop::show(RevealKind reveal, const std::string& value, const char* name,
                const char* picture) {
    engine::Log::info(std::string("shop: ") + value + " " + name);
    switch (reveal) {
        case RevealKind::Legendary:
            // The reveal blanks its labels only after its wait, so text set right after the start
            // stays up.
            legendray();
            setText(Legendry, value);
            setText(LegendryP1, name);
            break;
        case RevealKind::Epic:
            epiq();
            setText(Epiq, value);
            setText(EpiqP1, name);
            break;
        case RevealKind::Rare:
            rara();
            setText(Rara, value);
            setText(RaraP1, name);
            break;
    }
    if (engine::Image* image = PrizePicture.get()) image->sprite = picture;
}

void shop::legendray() { startRoutine(Reveal(Legendry, LegendryP1, LegendryExplsion)); }
void shop::epiq() { startRoutine(Reveal(Epiq, EpiqP1, EpiqExplsion)); }
void shop::rara() { startRoutine(Reveal(Rara, RaraP1, RaraExplsion)); }

// Each reveal clears only its own labels and burst when its time is up, but hides the
// shared panel even while a later reveal still runs.
engine::Routine shop::Reveal(engine::Ref<engine::TextLabel> value,
                             engine::Ref<engine::TextLabel> name,
                             engine::Ref<engine::ParticleEffect> burst) {
    if (engine::GameObject* bg = BgPanel.get()) bg->setActive(true);
    if (engine::GameObject* panel = Panel.get()) panel->setActive(true);
    if (engine::ParticleEffect* b = burst.get()) b->play();
    co_await engine::waitSeconds(2);
    setText(value, "");
    setText(name, "");
    if (engine::ParticleEffect* b = burst.get()) b->stop();
    if (engine::GameObject* panel = Panel.get()) panel->setActive(false);
    if (engine::GameObject* bg = BgPanel.get()) bg->setActive(false);
}

}  // namespace game
