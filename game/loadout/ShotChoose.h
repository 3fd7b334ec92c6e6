#pragma once
// The shot collection screen: a selector per shot type, each bound to that shot's
// button, and an equipped marker per shot type, shown only beside the equipped one.
// A selector equips its shot if it is unlocked ("Base" always is): the weapon fires it
// from then on (wepn::shotName), the marker moves and the choice is saved. 0.2 s of game
// time after the screen starts, when the hub has loaded the save file, the saved choice
// is selected again.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class ShotChoose : public engine::Component {
public:
    // Progress registers. Only the loot boxes unlock; nothing locks again but a load.
    static inline bool IsUnlockBlackHole = false, IsUnlockForzen = false, IsUnlocklighting = false,
                       IsUnlockLightingT = false, IsUnlockNova = false, IsUnlockNuke = false,
                       IsUnlockPlasma = false, IsUnlockProton = false, IsUnlockRocke = false,
                       IsUnlockSniper = false, IsUnlockSoul = false, IsUnlockSpike = false,
                       IsUnlockIce = false;
    static inline std::string IsEquiped = "Base";  // name of the equipped shot type

    // The equipped markers, one per shot type.
    engine::Ref<engine::GameObject> baseEQ, balckaHoleEQ, ForzenEQ, IceEQ, lightingEQ, lightingtEQ,
        novaEQ, nukeEQ, plasmeEQ, ProtionEQ, RockEQ, SniperEQ, SoulEQ, SpikeEQ;

    // The selectors, one per shot type, each named as its shot type.
    void Base();
    void BlackHole();
    void Forzen();
    void Ice();
    void lighting();
    void LightingT();
    void Nova();
    void Nuke();
    void Plasma();
    void Proton();
    void Rocke();
    void Sniper();
    void Soul();
    void Spike();

    // Shows the marker of the shot named by IsEquiped, hides the other thirteen and
    // saves; a name that is no shot type changes nothing and saves nothing.
    void IsEQuiped();

    void onStart() override;

private:
    void select(std::string_view name);
    engine::Routine check();
};

}  // namespace game
