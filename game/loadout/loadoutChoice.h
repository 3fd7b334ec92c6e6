#pragma once
// What the shot and character screens and the stage's body switch share: a table of
// named choices, each with the world object that shows it, and the rule that shows the
// first one whose name matches and hides the rest.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace game {

// The loadout screens look at the save file again this many seconds of game time after
// they start: the hub has loaded by then.
inline constexpr float kRecheckDelay = 0.2f;

template <class Owner>
struct LoadoutChoice {
    std::string_view name;  // exact, case counts
    bool* unlocked;         // the unlock register; nullptr for one always available
    engine::Ref<engine::GameObject> Owner::*shown;  // its marker or body
};

// The first choice named exactly `name`, or nullptr.
template <class Owner>
const LoadoutChoice<Owner>* findChoice(std::span<const LoadoutChoice<Owner>> choices,
                                       std::string_view name) {
    for (const auto& c : choices)
        if (c.name == name) return &c;
    return nullptr;
}

// The choice named `name` if it may be equipped (unlocked, or always available), else
// nullptr.
template <class Owner>
const LoadoutChoice<Owner>* equippable(std::span<const LoadoutChoice<Owner>> choices,
                                       std::string_view name) {
    const LoadoutChoice<Owner>* c = findChoice(choices, name);
    return c && (!c->unlocked || *c->unlocked) ? c : nullptr;
}

// One error line for each choice whose object the scene left unset.
template <class Owner>
void reportUnset(const Owner& owner, std::span<const LoadoutChoice<Owner>> choices,
                 std::string_view type) {
    for (const auto& c : choices)
        if (!(owner.*c.shown))
            engine::Log::error(std::string(type) + " on \"" + owner.gameObject().path() +
                               "\": nothing set for \"" + std::string(c.name) + "\"");
}

// Shows the object of the first choice named `name` and hides the others. A name that
// matches none changes nothing and returns false.
template <class Owner>
bool showOnly(Owner& owner, std::span<const LoadoutChoice<Owner>> choices, std::string_view name) {
    const LoadoutChoice<Owner>* match = findChoice(choices, name);
    if (!match) return false;
    for (const auto& c : choices)
        if (engine::GameObject* o = (owner.*c.shown).get()) o->setActive(&c == match);
    return true;
}

}  // namespace game
