/*
 * Reads the description of a short sound from JSON and computes its samples. parseSynth() checks
 * the ranges and fills in defaults; synthesize() then makes one sample at a time: it picks the
 * frequency for the moment, advances the phase, reads the wave at that phase and scales it by
 * envelope and volume. Nothing is kept between calls, and the noise starts from a fixed seed, so
 * equal parameters give equal samples.
 */
#include "engine/backend/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/fields.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.2831853f;

float number(const nlohmann::json& j, const char* key, float fallback, float lo, float hi,
             LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number())
        ctx.fail(std::string("\"") + key + "\": expected a number, got " + describeJson(*it));
    float v = it->get<float>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(v >= lo && v <= hi))
        ctx.fail(std::string("\"") + key + "\": expected a number from " + std::to_string(lo) +
                 " to " + std::to_string(hi) + ", got " + it->dump());
    return v;
}
}  // namespace

SynthParams parseSynth(const nlohmann::json& j, LoadContext& ctx) {
    SynthParams p;
    if (auto it = j.find("wave"); it != j.end()) {
        // A value that is not a string becomes "", which matches no wave and ends in the same
        // error.
        std::string w = it->is_string() ? it->get<std::string>() : "";
        if (w == "square")
            p.wave = SynthParams::Wave::Square;
        else if (w == "triangle")
            p.wave = SynthParams::Wave::Triangle;
        else if (w == "sine")
            p.wave = SynthParams::Wave::Sine;
        else if (w == "noise")
            p.wave = SynthParams::Wave::Noise;
        else
            ctx.fail("\"wave\": expected \"square\", \"triangle\", \"sine\" or \"noise\", got " +
                     it->dump());
    }
    if (auto it = j.find("notes"); it != j.end()) {
        if (!it->is_array() || it->empty() || it->size() > 32)
            ctx.fail("\"notes\": expected a list of 1 to 32 frequencies in Hz");
        for (const auto& n : *it) {
            if (!n.is_number() || !(n.get<float>() >= 20 && n.get<float>() <= 20000))
                ctx.fail("\"notes\": expected frequencies from 20 to 20000 Hz, got " + n.dump());
            p.notes.push_back(n.get<float>());
        }
    }
    p.from = number(j, "from", 440, 20, 20000, ctx);
    // Falls back to the "from" just read, so a file with "from" alone holds one steady pitch; this
    // must stay after the line above.
    p.to = number(j, "to", p.from, 20, 20000, ctx);
    p.seconds = number(j, "ms", 100, 1, 10000, ctx) / 1000;
    p.volume = number(j, "volume", 0.5f, 0, 1, ctx);
    p.attack = number(j, "attackMs", 4, 0, 10000, ctx) / 1000;
    // The default becomes -1 second, and a negative release tells synthesize() to choose one from
    // the length.
    p.release = number(j, "releaseMs", -1000, -1000, 10000, ctx) / 1000;
    p.duty = number(j, "duty", 0.5f, 0.05f, 0.95f, ctx);
    return p;
}

std::vector<float> synthesize(const SynthParams& p, int sampleRate) {
    float seconds = std::clamp(p.seconds, 0.0f, 10.0f);
    size_t n = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<float> out(n);
    // A 60 ms sound fades over 20 ms; from 120 ms up the fade stays at 40 ms.
    float release = p.release >= 0 ? p.release : std::min(0.04f, seconds / 3);
    // noisePhase starts full so that the first sample already draws a noise value instead of
    // holding 0.
    float phase = 0, noise = 0, noisePhase = 1;
    uint32_t rng = 0x12345678u;
    const float rate = static_cast<float>(sampleRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / rate;
        float progress = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        float freq;
        // Notes win over the sweep. A sweep from 880 to 440 Hz passes 622 Hz halfway, not 660.
        if (!p.notes.empty()) {
            // The last sample has progress 1, which would index one past the end: with two notes
            // it gives 2, held to 1.
            size_t k = std::min(p.notes.size() - 1,
                                static_cast<size_t>(progress * static_cast<float>(p.notes.size())));
            freq = p.notes[k];
        } else {
            // A sweep even in pitch: equal steps in octaves, as the ear hears them.
            freq = p.from * std::pow(p.to / p.from, progress);
        }
        // The phase is summed step by step, not computed from t, so a change of frequency bends
        // the wave without a jump.
        phase += freq / rate;
        phase -= std::floor(phase);
        float v = 0;
        switch (p.wave) {
            case SynthParams::Wave::Square:
                v = phase < p.duty ? 1.0f : -1.0f;
                break;
            case SynthParams::Wave::Triangle:
                v = 4 * std::abs(phase - 0.5f) - 1;
                break;
            case SynthParams::Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case SynthParams::Wave::Noise:
                // A noise value is held until the steps add up to a whole cycle: at 4000 Hz and a
                // rate of 44100, about 11 samples.
                noisePhase += freq / rate;
                if (noisePhase >= 1) {
                    noisePhase -= std::floor(noisePhase);
                    rng = rng * 1664525u + 1013904223u;
                    // The top 24 bits fit a float exactly and map to -1 up to just below 1.
                    noise = static_cast<float>(rng >> 8) / static_cast<float>(1 << 23) - 1;
                }
                v = noise;
                break;
        }
        float env = 1;
        if (p.attack > 0 && t < p.attack) env = t / p.attack;
        float left = seconds - t;
        // Where attack and release overlap in a very short sound, the lower of the two counts.
        if (release > 0 && left < release) env = std::min(env, std::max(0.0f, left / release));
        out[i] = v * env * p.volume;
    }
    return out;
}

}  // namespace engine
