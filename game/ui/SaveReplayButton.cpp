/*
 * Hides its object when no replay is being recorded, and on a press saves the recording and shows
 * the outcome.
 */
#include "game/ui/SaveReplayButton.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"

namespace game {

void SaveReplayButton::onStart() {
    if (!world().services().recordingReplay()) gameObject().setActive(false);
}

void SaveReplayButton::Save() {
    // An empty string means success; other text is the reason, which goes to the log while the
    // label shows just the result.
    const std::string problem = world().services().saveReplay();
    if (!problem.empty()) engine::Log::error("save replay: " + problem);
    if (label) label->text = problem.empty() ? "REPLAY SAVED" : "NOT SAVED";
}

}  // namespace game
