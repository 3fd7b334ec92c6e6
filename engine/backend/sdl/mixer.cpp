/*
 * Mixes up to 32 voices of mono float sound into one SDL device. SDL's audio thread calls into the
 * mixing loop, while the game's thread starts and stops voices under the device lock, which SDL
 * also holds during the callback. The two group levels are atomics instead, read once per block. A
 * voice with id 0 is a free slot.
 */
#include "engine/backend/sdl/mixer.h"

#include <algorithm>

namespace engine {

Mixer::~Mixer() { close(); }

void Mixer::close() {
    // Closing the device ends its callback, so the voices can then be cleared without the lock.
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    voices_ = {};
}

std::string Mixer::open() {
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Mixer::callback;
    want.userdata = this;
    // The last 0 allows no changes to the format: SDL converts if the hardware differs, so the
    // callback gets what was asked for. The device opens paused, hence the call that unpauses it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) return SDL_GetError();
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void Mixer::callback(void* self, Uint8* stream, int bytes) {
    static_cast<Mixer*>(self)->mix(reinterpret_cast<float*>(stream),
                                   bytes / static_cast<int>(sizeof(float)));
}

void Mixer::mix(float* out, int samples) {
    std::fill(out, out + samples, 0.0f);
    const float effects = effectsLevel_.load(std::memory_order_relaxed);
    const float music = musicLevel_.load(std::memory_order_relaxed);
    for (Voice& v : voices_) {
        if (!v.id) continue;
        const auto& data = v.clip->samples;
        const float volume = v.volume * (v.loop ? music : effects) / SoundClip::kFullScale;
        for (int i = 0; i < samples; ++i) {
            // The end is noticed only when a further sample is wanted: a clip ending exactly with
            // the block counts as playing until the next one. An empty looping clip is freed too,
            // as it has no sample to go back to.
            if (v.position >= data.size()) {
                if (!v.loop || data.empty()) {
                    v.id = 0;
                    break;
                }
                v.position = 0;
            }
            out[i] += static_cast<float>(data[v.position++]) * volume;
        }
    }
    // Voices add up: two at 0.8 make 1.6, cut to 1.
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::setLevels(float effects, float music) {
    effectsLevel_.store(std::clamp(effects, 0.0f, 1.0f), std::memory_order_relaxed);
    musicLevel_.store(std::clamp(music, 0.0f, 1.0f), std::memory_order_relaxed);
}

uint32_t Mixer::start(const SoundClip& clip, float volume, bool loop) {
    if (!device_) return 0;
    SDL_LockAudioDevice(device_);
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.id) {
            slot = &v;
            break;
        }
    if (!slot)
        slot = &*std::min_element(voices_.begin(), voices_.end(),
                                  [](const Voice& a, const Voice& b) { return a.id < b.id; });
    uint32_t id = nextId_++;
    // When the counter wraps round, 0 is skipped because it marks a free voice.
    if (nextId_ == 0) nextId_ = 1;
    *slot = {&clip, 0, std::clamp(volume, 0.0f, 1.0f), loop, id};
    SDL_UnlockAudioDevice(device_);
    return id;
}

void Mixer::stop(uint32_t voice) {
    if (!device_ || !voice) return;
    SDL_LockAudioDevice(device_);
    for (Voice& v : voices_)
        if (v.id == voice) v.id = 0;
    SDL_UnlockAudioDevice(device_);
}

void Mixer::pause(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void Mixer::pull(float* out, int samples) {
    if (!device_) return;
    // The lock keeps the audio thread from advancing the same voices meanwhile.
    SDL_LockAudioDevice(device_);
    mix(out, samples);
    SDL_UnlockAudioDevice(device_);
}

bool Mixer::playing(uint32_t voice) const {
    if (!device_ || !voice) return false;
    SDL_LockAudioDevice(device_);
    bool found = std::any_of(voices_.begin(), voices_.end(),
                             [voice](const Voice& v) { return v.id == voice; });
    SDL_UnlockAudioDevice(device_);
    return found;
}

}  // namespace engine
