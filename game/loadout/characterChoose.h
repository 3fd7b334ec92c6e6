#pragma once
// The character screen: a selector per character, each bound to that character's
// button, and an equipped marker per character. It works as the shot collection does:
// a selector equips its character if unlocked ("Base" always is), moves the marker and
// saves; the stages show that character's body from then on (charEquip::CharName).
// 0.2 s of game time after the screen starts the saved choice is selected again.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class characterChoose : public engine::Component {
public:
    // Progress registers. Only the loot boxes unlock.
    static inline bool IsUnlockbanda = false, IsUnlockBlack = false, IsUnlockHolmes = false,
                       IsUnlockRoi = false;
    static inline std::string IsEquipedChar = "Base";  // name of the equipped character

    engine::Ref<engine::GameObject> baseEQ, BandaEQ, BlackEQ, HolmesEQ, RoiEQ;

    void Base();
    void Banda();
    void Black();
    void Holmes();
    void Roi();

    // Shows the marker of the character named by IsEquipedChar, hides the other four and
    // saves; a name that is no character changes nothing and saves nothing.
    void IsEQuiped();

    void onStart() override;

private:
    void select(std::string_view name);
    engine::Routine check();
};

}  // namespace game
