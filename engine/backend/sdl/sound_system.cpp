#include "engine/backend/sdl/sound_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace engine {

void SoundSystem::update(const World& world) {
    ++frame_;
    mixer_.setLevels(AudioSource::effectsLevel, AudioSource::musicLevel);
    for (Component* c : world.components()) {
        auto* source = dynamic_cast<AudioSource*>(c);
        if (!source) continue;
        Handle h = source->handle();
        Track& t = tracks_[(static_cast<uint64_t>(h.index) << 32) | h.generation];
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
        if (!source->isPlaying() || !source->isActiveAndEnabled()) {
            mixer_.stop(t.voice);
            t.voice = 0;
        } else if (!mixer_.playing(t.voice)) {
            t.voice = 0;
            if (!t.loop) source->finished();
        }
    }
    // Sources that are gone take their looping sounds with them.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (it->second.seen != frame_) {
            if (it->second.loop) mixer_.stop(it->second.voice);
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
