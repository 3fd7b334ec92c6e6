#pragma once
// A card's information button: Card() fills the shared information popup with this
// card's name, type, description, picture and stars (noOfStar filled, the rest empty)
// and shows it. Close() hides it again (the popup's close button).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace game {

class cardPopup : public engine::Component {
public:
    std::string CardName, CardType, CardDescription;
    engine::Ref<engine::TextLabel> Name, type, Description;
    std::vector<engine::Ref<engine::Image>> stars;
    std::string star, starEmpty;  // sprites of a filled and an empty star
    int noOfStar = 0;
    engine::Ref<engine::GameObject> CardInformation;  // the popup
    engine::Ref<engine::Image> card;                  // the popup's picture of the card
    std::string CardSprite;

    void Card();
    void Close();
};

}  // namespace game
