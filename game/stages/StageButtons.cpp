// The operations of the three selection screens' stage buttons.
#include <string>
#include <utility>

#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/SnacksStage.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"

namespace game {

// Compares the register with this button's requirement before asking whether the stage is built,
// so a locked button shows the panel even for an unbuilt stage. With requiredLevelFinshed 3, a
// register of 2 is refused and 3 gets in.
void SnacksStage::Snacks(std::string Snack) {
    if (SnackFinsh < requiredLevelFinshed)
        showMessage();
    else if (stageBuilt(Snack))
        startRoutine(LoadAsynchronously(std::move(Snack)));
}

void ColosseumStage::Colosseum(std::string colosseum) {
    if (ColosseumFinsh < requiredLevelFinshed)
        showMessage();
    else if (stageBuilt(colosseum))
        startRoutine(LoadAsynchronously(std::move(colosseum)));
}

void BossStage::Bosses(std::string boss) {
    int& tickets = BossTicket::BossTicketAmount;
    // Tickets are tested before progress, so a player short of both is told about the tickets.
    // Holding 1 with requiredTicket 3, the text says 1 and asks for 2 more.
    if (tickets < requiredTicket) {
        if (engine::TextLabel* label = waringText.get())
            label->text.assign("You have  " + std::to_string(tickets) + "  Ticket You need  " +
                               std::to_string(requiredTicket - tickets) +
                               "  more Ticket to Enter This Boss");
        showMessage();
        return;
    }
    if (BossFinsh < requiredLevelFinshed) {
        showMessage();
        if (engine::TextLabel* label = waringText.get())
            label->text.assign("Finsh the previous Bosses to Enter this Boss ");
        return;
    }
    if (!stageBuilt(boss)) return;
    // Reached only after each refusal has returned, so a refused press costs nothing. tickets
    // refers to the register itself, and the save comes after the subtraction so that the file
    // holds the reduced amount.
    tickets -= requiredTicket;
    if (PlayerState* hub = PlayerState::ps.get()) hub->save();
    startRoutine(LoadAsynchronously(std::move(boss)));
}

}  // namespace game
