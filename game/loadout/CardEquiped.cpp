/*
 * Reads cardChoose's static equipped flags once at stage start and activates the matching stage
 * objects.
 */
#include "game/loadout/CardEquiped.h"

#include <utility>

#include "engine/core/object.h"
#include "game/loadout/cardChoose.h"

namespace game {

void CardEquiped::onStart() {
    using K = cardChoose;
    // Flags are copied but handles are pointed to, so each row must pair a flag with its own
    // card's object.
    const std::pair<bool, engine::Ref<engine::GameObject>*> cards[] = {
        {K::IsPressdBig, &big},
        {K::IsPressdFall, &fall},
        {K::IsPressdSense, &Sense},
        {K::IsPressdThanderbolt, &Thanderbolt},
        {K::IsPressdOX, &OX},
        {K::IsPressdProtein, &Protein},
        {K::IsPressdMrlucky, &Mrlucky},
        {K::IsPressdUnBreakable, &UnBreakable},
        {K::IsPressdRuleBreaker, &RuleBreaker},
        {K::IsPressdWorthLess, &WorthLess},
    };
    // An equipped card with an empty handle is skipped.
    for (const auto& [equipped, card] : cards)
        if (engine::GameObject* o = card->get(); equipped && o) o->setActive(true);
}

}  // namespace game
