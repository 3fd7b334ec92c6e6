#pragma once
// Plays the world's audio sources through the mixer. Once a frame it looks at every
// shown source (the world's shown list, so the cost follows the sources, not the scene): a new
// play() starts its clip (replacing what that source played), a new playOneShot() starts a clip on
// top, stop() or hiding ends the source's clip, and a clip that played to its end is reported back
// with AudioSource::finished().
#include <cstdint>
#include <unordered_map>

#include "engine/backend/sdl/mixer.h"
#include "engine/backend/sdl/sound_bank.h"

namespace engine {

class World;

class SoundSystem {
public:
    SoundSystem(SoundBank& bank, Mixer& mixer) : bank_(bank), mixer_(mixer) {
        tracks_.reserve(128);
    }

    void update(const World& world);

private:
    struct Track {
        int playCount = 0;
        uint32_t voice = 0;  // what play() started
        bool loop = false;
        uint64_t seen = 0;
    };

    SoundBank& bank_;
    Mixer& mixer_;
    std::unordered_map<uint64_t, Track> tracks_;
    uint64_t frame_ = 0;
};

}  // namespace engine
