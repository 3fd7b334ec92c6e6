/*
 * Keeps the play state of a sound source: play() marks it playing, a one-shot changes only the
 * count and last clip, and hiding stops it.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::play() {
    if (clip.empty()) return;
    playing_ = true;
    ++playCount_;
    lastClip_ = clip;
}

void AudioSource::playOneShot(std::string_view clipName) {
    if (clipName.empty()) return;
    ++playCount_;
    lastClip_ = clipName;
}

void AudioSource::stop() { playing_ = false; }

void AudioSource::onShown() {
    if (playOnAwake) play();
}

void AudioSource::onHidden() { playing_ = false; }

}  // namespace engine
