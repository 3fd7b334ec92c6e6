#pragma once
// One-shot sound cues: any code asks for a sound by raising its cue class's Isdo,
// without holding the object that plays it. The cue component sits on an object with
// an AudioSource; at its next fixed step it plays the sound from its start and lowers
// the flag. Several raises before that step give one playing; with several cue
// components of one class, the first to step plays. A flag raised where no component
// of its class is in the scene stays up, and the next scene that has one plays it at
// its first fixed step: the flags outlive scene loads.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace game {

template <class Cue>
class SoundCue : public engine::Component {
public:
    static inline bool Isdo = false;  // raised to ask for one playing

    engine::Ref<engine::AudioSource> Audiosrc;  // the source on this object, found at start

    void onStart() override {
        Audiosrc = gameObject().template getComponent<engine::AudioSource>();
    }
    void onFixedStep() override {
        if (!Isdo) return;
        if (engine::AudioSource* source = Audiosrc.get()) source->play();
        Isdo = false;
    }
};

class btnSound : public SoundCue<btnSound> {};            // a button under the pointer
class enemySound : public SoundCue<enemySound> {};        // an enemy dies
class jwelSound : public SoundCue<jwelSound> {};          // an actichment or a book is picked up
class GameOverSound : public SoundCue<GameOverSound> {};  // the game-over panel opens

}  // namespace game
