#pragma once
// What the ten counter displays share: each owns one amount register and shows it
// on the text label of its own object, "X" and the amount, or "0" for a negative
// amount, which it also repairs to 0.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text_label.h"

namespace game {

class Timer;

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
class ScoreCoins : public CounterDisplay {
public:
    static inline int CoinsAmount = 0;

protected:
    int& amount() override { return CoinsAmount; }
};

class OmzAmount : public CounterDisplay {
public:
    static inline int OMZAmount = -1;

protected:
    int& amount() override { return OMZAmount; }
};

class UniqueKey : public CounterDisplay {
public:
    static inline int UniqueKeyAmount = -1;

protected:
    int& amount() override { return UniqueKeyAmount; }
};

class UniqueStar : public CounterDisplay {
public:
    static inline int UniqueStarAmount = -1;

protected:
    int& amount() override { return UniqueStarAmount; }
};

class Actichment : public CounterDisplay {
public:
    static inline int ActichmentAmount = -1;

protected:
    int& amount() override { return ActichmentAmount; }
};

class LegendryBook : public CounterDisplay {
public:
    static inline int LegendryBookAmount = -1;

protected:
    int& amount() override { return LegendryBookAmount; }
};

class RaraBook : public CounterDisplay {
public:
    static inline int RaraBookAmount = -1;

protected:
    int& amount() override { return RaraBookAmount; }
};

class BossTicket : public CounterDisplay {
public:
    static inline int BossTicketAmount = 0;

protected:
    int& amount() override { return BossTicketAmount; }
};

class key : public CounterDisplay {
public:
    static inline int KeyAmount = 0;

protected:
    int& amount() override { return KeyAmount; }
};

// In a stage that requires pets, the count shows against the requirement: "1/3".
class petsCollect : public CounterDisplay {
public:
    static inline int PetsAmount = -1;

    engine::Ref<Timer> goal;  // the stage timer; none, or no pets required: "X1"

    void onFrame() override;

protected:
    int& amount() override { return PetsAmount; }
};

}  // namespace game
