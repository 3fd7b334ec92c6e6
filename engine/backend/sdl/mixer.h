#pragma once
// A few voices mixed into one SDL audio device. Voices play clips from a SoundBank
// (the clips outlive the mixer). Starting, stopping and asking are safe from the
// game's thread; the mixing runs on SDL's audio thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/sound_bank.h"

namespace engine {

class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kVoices = 32;

    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the default output device (SDL's audio subsystem must be up). "" on
    // success, else why not; without a device every call below does nothing.
    std::string open();
    bool isOpen() const { return device_ != 0; }
    // Stops every voice and closes the device (before SDL's audio subsystem goes down).
    void close();

    // A voice id (never 0), or 0 when there is no device. When all voices are busy the
    // oldest gives way.
    uint32_t start(const SoundClip& clip, float volume, bool loop);
    void stop(uint32_t voice);
    bool playing(uint32_t voice) const;

    // The levels of the two groups of voices, music (looping voices) and effects (the
    // others), 0 to 1 over each voice's own volume; they apply to what plays as well.
    void setLevels(float effects, float music);

    // Holds the device: it plays silence and takes nothing from the voices.
    void pause(bool paused);
    // Mixes the voices' next `samples` samples into `out`, as the device does. With
    // the device held, sound goes on only as fast as it is pulled (tests hear sound
    // this way, whatever the speed of the machine).
    void pull(float* out, int samples);

private:
    struct Voice {
        const SoundClip* clip = nullptr;
        size_t position = 0;
        float volume = 1;
        bool loop = false;
        uint32_t id = 0;  // 0: free
    };
    static void callback(void* self, Uint8* stream, int bytes);
    void mix(float* out, int samples);

    SDL_AudioDeviceID device_ = 0;
    std::array<Voice, kVoices> voices_{};
    uint32_t nextId_ = 1;
    std::atomic<float> effectsLevel_{1};  // read by the audio thread
    std::atomic<float> musicLevel_{1};
};

}  // namespace engine
