#pragma once
// Sound clips by name: assets/sounds/NAME.json holds either synthesis parameters
// (synth.h) or {"file": "NAME.wav"}, a WAV file in the same folder, converted to
// the mixer's format. Clips are read on first use and kept for the process.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundClip {
    std::vector<float> samples;  // mono, at the bank's rate
};

class SoundBank {
public:
    SoundBank(std::filesystem::path soundsDir, int sampleRate)
        : dir_(std::move(soundsDir)), rate_(sampleRate) {}

    // The clip, or nullptr for a name that is not plain, has no file or a bad one:
    // each such name logs one error line, the first time.
    const SoundClip* find(std::string_view name);
    // Reads one clip file; throws ContentError naming the file and the place in it.
    SoundClip load(const std::filesystem::path& file) const;
    // Every clip of the folder, so the first play of each costs nothing.
    void loadAll();

    int sampleRate() const { return rate_; }

private:
    std::filesystem::path dir_;
    int rate_;
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
};

}  // namespace engine
