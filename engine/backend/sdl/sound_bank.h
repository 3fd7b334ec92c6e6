#pragma once
// Sound clips by name: assets/sounds/NAME.json holds either synthesis parameters
// (synth.h) or {"file": "NAME.wav"}, a WAV file in the same folder, converted to
// the mixer's format. Clips are read on first use and kept for the process.
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sixteen bits a sample, as sound devices play it: half the memory of floats (the music
// is most of it), and the mixer scales each sample once as it mixes.
struct SoundClip {
    static constexpr float kFullScale = 32767;
    std::vector<int16_t> samples;  // mono, at the bank's rate; kFullScale is 1

    // Samples in [-1, 1] (beyond it clipped), rounded to the nearest step.
    static SoundClip fromFloats(const std::vector<float>& samples);
};

class SoundBank {
public:
    SoundBank(std::filesystem::path soundsDir, int sampleRate)
        : dir_(std::move(soundsDir)), rate_(sampleRate) {}

    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The clip, or nullptr for a name that is not plain, has no file or a bad one:
    // each such name logs one error line, the first time. While the clips are being
    // read in the background, waits until they are.
    const SoundClip* find(std::string_view name);
    // Reads one clip file; throws ContentError naming the file and the place in it.
    SoundClip load(const std::filesystem::path& file) const;
    // Reads every clip of the folder on a thread of its own, so that the first play of
    // each costs nothing and the window's first frame does not wait for the synthesis.
    // A bad clip is logged by the first find() after it.
    void startLoadingAll();

    int sampleRate() const { return rate_; }

private:
    using Clips = std::map<std::string, std::unique_ptr<SoundClip>, std::less<>>;
    struct Loaded {
        Clips clips;                      // null: refused
        std::vector<std::string> errors;  // one line each, for the game thread's log
    };
    // The clip of `name` (a plain name), or null and why not in `error`.
    std::unique_ptr<SoundClip> read(std::string_view name, std::string& error) const;
    // Takes in the clips read in the background, once they are all read.
    void takeLoaded();

    std::filesystem::path dir_;
    int rate_;
    Clips clips_;
    std::future<Loaded> loading_;  // from std::async: waits for its thread as it goes
};

}  // namespace engine
