#pragma once
// What the ten counter displays share: each owns one amount register and shows it
// on the text label of its own object, "X" and the amount, or "0" for a negative
// amount, which it also repairs to 0.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text_label.h"

namespace game {

class CounterDisplay : public engine::Component {
public:
    engine::Ref<engine::TextLabel> text;

    void onStart() override;
    void onFrame() override;

protected:
    // The register this display owns and shows.
    virtual int& amount() = 0;
};

// One class per register; the register is the class-level value.
#define GAME_COUNTER_DISPLAY(Class, Register, Default)       \
    class Class : public CounterDisplay {                    \
    public:                                                  \
        static inline int Register = Default;                \
                                                             \
    protected:                                               \
        int& amount() override { return Register; }          \
    };

GAME_COUNTER_DISPLAY(ScoreCoins, CoinsAmount, 0)
GAME_COUNTER_DISPLAY(OmzAmount, OMZAmount, -1)
GAME_COUNTER_DISPLAY(UniqueKey, UniqueKeyAmount, -1)
GAME_COUNTER_DISPLAY(UniqueStar, UniqueStarAmount, -1)
GAME_COUNTER_DISPLAY(Actichment, ActichmentAmount, -1)
GAME_COUNTER_DISPLAY(LegendryBook, LegendryBookAmount, -1)
GAME_COUNTER_DISPLAY(RaraBook, RaraBookAmount, -1)
GAME_COUNTER_DISPLAY(BossTicket, BossTicketAmount, 0)
GAME_COUNTER_DISPLAY(key, KeyAmount, 0)
GAME_COUNTER_DISPLAY(petsCollect, PetsAmount, -1)

#undef GAME_COUNTER_DISPLAY

}  // namespace game
