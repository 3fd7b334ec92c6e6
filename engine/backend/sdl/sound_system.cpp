#include "engine/backend/sdl/sound_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace engine {

namespace {
uint64_t keyOf(Handle h) { return (static_cast<uint64_t>(h.index) << 32) | h.generation; }
Handle handleOf(uint64_t key) {
    return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key & 0xffffffffu)};
}
}  // namespace

void SoundSystem::update(const World& world) {
    ++frame_;
    mixer_.setLevels(AudioSource::effectsLevel, AudioSource::musicLevel);
    for (AudioSource* source : world.shown<AudioSource>()) {
        Handle h = source->handle();
        Track& t = tracks_[keyOf(h)];
        t.seen = frame_;
        if (source->playCount() != t.playCount) {
            t.playCount = source->playCount();
            const SoundClip* clip = bank_.find(source->lastClip());
            bool main = source->isPlaying() && source->lastClip() == source->clip;
            if (main) {
                mixer_.stop(t.voice);
                t.voice = clip ? mixer_.start(*clip, source->volume, source->loop) : 0;
                t.loop = source->loop;
                // No clip or no device: the sound is over as soon as it began.
                if (!t.voice && !source->loop) source->finished();
            } else if (clip) {
                mixer_.start(*clip, source->volume, false);
            }
            continue;
        }
        if (!t.voice) continue;
        if (!source->isPlaying()) {
            mixer_.stop(t.voice);
            t.voice = 0;
        } else if (!mixer_.playing(t.voice)) {
            t.voice = 0;
            if (!t.loop) source->finished();
        }
    }
    // A source not shown this frame is hidden or disabled, which ends its clip; its
    // track stays (with its count of plays, so that showing it again replays nothing
    // old) until the source is gone. Sources that are gone take their looping sounds
    // with them; their one-shots ring on.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        Track& t = it->second;
        if (t.seen == frame_) {
            ++it;
        } else if (HandleTable::get(handleOf(it->first))) {
            mixer_.stop(t.voice);
            t.voice = 0;
            ++it;
        } else {
            if (t.loop) mixer_.stop(t.voice);
            it = tracks_.erase(it);
        }
    }
}

}  // namespace engine
