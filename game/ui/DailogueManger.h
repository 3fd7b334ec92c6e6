#pragma once
// The scene's dialogue box. A conversation pauses the game (time scale 0) from its
// first sentence to its end and types each sentence one character per displayed
// frame, which runs whatever the time scale. Each press of the box's button
// (DisplayNextSentance) plays the button sound and shows the next sentence, cutting
// short one still being typed; after the last one the box closes, the game resumes
// and, with anotherScene, the scene `stage` loads in the background.
//
// A sentence past the end of the names keeps the last name given (none if there is
// none).
#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
class TextLabel;
struct SceneLoad;
}  // namespace engine

namespace game {

class Dailogue;

class DailogueManger : public engine::Component {
public:
    engine::Ref<engine::TextLabel> Text_Name;
    engine::Ref<engine::TextLabel> dailogue_Text;
    engine::Ref<engine::GameObject> Dailogue_Panel;
    bool anotherScene = false;
    std::string stage;  // the scene loaded after the end, with anotherScene

    std::deque<std::string> Sentences_Name;
    std::deque<std::string> Sentences;
    engine::Ref<engine::AudioSource> BtnSound;  // on its own object

    void onStart() override;

    void StartDailogue(const Dailogue& dailogue);
    void DisplayNextSentance();
    void EndDialogue();

    // The background load the end started, or null.
    const std::shared_ptr<engine::SceneLoad>& sceneLoad() const { return sceneLoad_; }

private:
    engine::Routine TypeSentence(std::string sentance);

    std::string lastName_;
    std::shared_ptr<engine::SceneLoad> sceneLoad_;
};

}  // namespace game
