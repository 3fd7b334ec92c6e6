/*
 * Adds AudioSource to the type registry with its four settable fields; play state such as playing_
 * and playCount_ is not registered.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"

namespace engine {

void registerAudioTypes(TypeRegistry& r) {
    r.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
