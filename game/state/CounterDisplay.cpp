#include "game/state/CounterDisplay.h"

#include <charconv>

#include "engine/core/object.h"
#include "game/stages/Timer.h"

namespace game {

void CounterDisplay::onStart() { text = gameObject().getComponent<engine::TextLabel>(); }

void CounterDisplay::onFrame() {
    int& value = amount();
    // "X" and at most 11 characters of a 32-bit int: fits the label's inline buffer,
    // so showing a new amount allocates nothing.
    char buf[16] = "0";
    size_t len = 1;
    if (value < 0) {
        value = 0;
    } else {
        buf[0] = 'X';
        len = static_cast<size_t>(std::to_chars(buf + 1, buf + sizeof buf, value).ptr - buf);
    }
    if (engine::TextLabel* label = text.get()) label->text.assign(buf, len);
}

void petsCollect::onFrame() {
    const Timer* stage = goal.get();
    if (!stage || !stage->ApplyPets || stage->pets <= 0) {
        CounterDisplay::onFrame();
        return;
    }
    if (PetsAmount < 0) PetsAmount = 0;
    // A few characters ("1/3"): within the label's inline buffer, so a new count
    // allocates nothing.
    char buf[24];
    char* end = std::to_chars(buf, buf + 11, PetsAmount).ptr;
    *end++ = '/';
    end = std::to_chars(end, buf + sizeof buf, stage->pets).ptr;
    if (engine::TextLabel* label = text.get()) label->text.assign(buf, end);
}

}  // namespace game
