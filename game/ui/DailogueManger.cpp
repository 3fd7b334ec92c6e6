/*
 * Plays a conversation from two queues, names and sentences, filled together by StartDailogue and
 * emptied from the front. Each call of DisplayNextSentance replaces the typing routine with one
 * for the next sentence, or ends the conversation when none is left. The first typing routine
 * stops game time and EndDialogue starts it again.
 */
#include "game/ui/DailogueManger.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/text_label.h"
#include "game/ui/Dailogue.h"

namespace game {

namespace {

// The length of the UTF-8 character that starts with this byte, so that a letter
// of several bytes is typed whole.
size_t characterLength(unsigned char lead) {
    // Tested from the highest range down: 0xC3, the first byte of "é", falls through to the third
    // test and gives 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void DailogueManger::onStart() {
    // Emptying the queues here drops any conversation queued earlier, so StartDailogue must come
    // after this.
    Sentences_Name.clear();
    Sentences.clear();
    BtnSound = gameObject().getComponent<engine::AudioSource>();
}

void DailogueManger::StartDailogue(const Dailogue& dailogue) {
    Sentences_Name.assign(dailogue.Dailoug_Name.begin(), dailogue.Dailoug_Name.end());
    Sentences.assign(dailogue.sentences.begin(), dailogue.sentences.end());
    lastName_.clear();
    DisplayNextSentance();
}

void DailogueManger::DisplayNextSentance() {
    if (engine::AudioSource* sound = BtnSound.get()) sound->play();
    if (Sentences.empty()) {
        EndDialogue();
        return;
    }
    std::string sentence = std::move(Sentences.front());
    Sentences.pop_front();
    // Without this the old routine would go on adding its letters to the same label as the new
    // one.
    stopAllRoutines();
    startRoutine(TypeSentence(std::move(sentence)));
}

// The sentence is taken by value because the routine outlives the call that started it and reads
// the text over many frames.
engine::Routine DailogueManger::TypeSentence(std::string sentance) {
    if (!Sentences_Name.empty()) {
        lastName_ = std::move(Sentences_Name.front());
        Sentences_Name.pop_front();
    }
    engine::TextLabel* text = dailogue_Text.get();
    if (text) {
        text->text.assign(1, ' ');
        text->text.reserve(sentance.size() + 1);
    }
    if (engine::TextLabel* name = Text_Name.get()) name->text = " " + lastName_;
    world().time().timeScale = 0;
    for (size_t at = 0; at < sentance.size();) {
        const size_t n = characterLength(static_cast<unsigned char>(sentance[at]));
        // The label is looked up again after each wait, as it may have gone in the meantime;
        // append stops at the string's end if a last character is cut short.
        if ((text = dailogue_Text.get())) text->text.append(sentance, at, n);
        at += n;
        co_await engine::nextFrame();
    }
}

void DailogueManger::EndDialogue() {
    engine::Log::info("End of Converstion");
    if (engine::GameObject* panel = Dailogue_Panel.get()) panel->setActive(false);
    world().time().timeScale = 1;
    if (anotherScene) sceneLoad_ = world().loadSceneInBackground(stage);
}

}  // namespace game
