#pragma once
// Short synthesised sounds: one voice (square, triangle, sine or noise) with a pitch
// that sweeps from one frequency to another, or steps through a few notes, shaped by
// a short attack and release. Sound assets without a sound file are made this way:
//
//   {"wave": "square", "from": 880, "to": 440, "ms": 60, "volume": 0.4}
//   {"wave": "square", "notes": [988, 1319], "ms": 80}
//   {"wave": "noise", "from": 4000, "to": 800, "ms": 150}   // noise: the rate it changes
//
// Optional: "attackMs" (default 4), "releaseMs" (default a third of the length, at
// most 40), "duty" of a square (default 0.5).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class LoadContext;

struct SynthParams {
    enum class Wave { Square, Triangle, Sine, Noise };
    Wave wave = Wave::Square;
    std::vector<float> notes;    // Hz, one after another over the length; empty: a sweep
    float from = 440, to = 440;  // Hz
    float seconds = 0.1f;
    float volume = 0.5f;
    float attack = 0.004f;
    float release = -1;  // seconds; negative: a third of the length, at most 0.04
    float duty = 0.5f;
};

// Reads the parameters; ctx.fail names the file and the field of a bad value.
SynthParams parseSynth(const nlohmann::json& j, LoadContext& ctx);

// Mono samples in [-1, 1]. The length is capped at 10 s.
std::vector<float> synthesize(const SynthParams& p, int sampleRate);

}  // namespace engine
