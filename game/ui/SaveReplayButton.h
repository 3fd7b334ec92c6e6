#pragma once
// The pause panel's "save replay" entry: shown only while the window records the run
// (game --record FILE), it writes the recording so far to that file, so what was
// played is kept even if the game is then killed; its label says whether it worked.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text_label.h"

namespace game {

class SaveReplayButton : public engine::Component {
public:
    engine::Ref<engine::TextLabel> label;

    void onStart() override;
    void Save();
};

}  // namespace game
