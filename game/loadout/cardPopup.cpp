/*
 * Copies this card's texts and sprites into the popup's widgets, skipping those whose handles are
 * empty.
 */
#include "game/loadout/cardPopup.h"

#include "engine/core/object.h"

namespace game {

void cardPopup::Card() {
    if (engine::GameObject* popup = CardInformation.get()) popup->setActive(true);
    // With noOfStar 3 and five images, indices 0 to 2 are filled and 3 and 4 empty; a noOfStar
    // above the image count fills them all.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* image = stars[i].get())
            image->sprite = static_cast<int>(i) < noOfStar ? star : starEmpty;
    if (engine::TextLabel* label = Name.get()) label->text = CardName;
    if (engine::TextLabel* label = type.get()) label->text = CardType;
    if (engine::TextLabel* label = Description.get()) label->text = CardDescription;
    if (engine::Image* image = card.get()) image->sprite = CardSprite;
}

void cardPopup::Close() {
    if (engine::GameObject* popup = CardInformation.get()) popup->setActive(false);
}

}  // namespace game
