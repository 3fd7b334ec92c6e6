#pragma once
// In every stage: when the stage starts, shows the body of the chosen character and
// hides the other four. The bodies are matched by the character screen's names:
// "Base" charBase, "Banda" farmer, "Black" hitman, "Holmes" idol, "Roi" undead. A name
// that is none of these leaves the bodies as the scene set them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class charEquip : public engine::Component {
public:
    // Set only by the character screen's selectors, with characterChoose::IsEquipedChar;
    // not saved, so a new process shows "Base" until that screen has been opened.
    static inline std::string CharName = "Base";

    engine::Ref<engine::GameObject> charBase, hitman, farmer, idol, undead;

    void onStart() override;
};

}  // namespace game
