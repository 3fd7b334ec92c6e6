#pragma once
// Plays sound clips at its object. Clips are named assets in assets/sounds/ (a sound
// file, or the parameters of a synthesised sound). Headless runs keep the play state
// only; they know no clip lengths, so a clip counts as playing until stop(), play()
// of another, or the window backend reporting its end (finished()).
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() { lastClip_.reserve(32); }

    // The player's levels, 0 to 1, over every source: looping sources are music, the
    // rest sound effects. The window's mixer applies them at once, to what plays too.
    static inline float effectsLevel = 1;
    static inline float musicLevel = 1;

    std::string clip;  // what play() plays
    float volume = 1;  // 0 to 1
    bool loop = false;
    bool playOnAwake = false;  // play `clip` each time the object is shown

    // Plays `clip` from its start, also when it is already playing.
    void play();
    // Plays a clip once on top of whatever plays; `clip` and isPlaying() are left alone.
    void playOneShot(std::string_view clipName);
    void stop();
    // Called by the window backend when `clip` has played to its end (never when looping).
    void finished() { playing_ = false; }

    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }               // plays and one-shots started so far
    const std::string& lastClip() const { return lastClip_; }  // the clip started last

    void onShown() override;
    void onHidden() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    std::string lastClip_;
};

}  // namespace engine
