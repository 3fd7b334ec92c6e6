// Synthesised clips, the sound bank's files, and audio sources heard through a real
// SDL audio device (SDL's dummy driver, which needs no sound card).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/backend/sdl/mixer.h"
#include "engine/backend/sdl/sound_bank.h"
#include "engine/backend/sdl/sound_system.h"
#include "engine/backend/sdl/synth.h"
#include "engine/core/content_error.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"
#include "support/world_fixture.h"

namespace {

constexpr int kRate = 48000;

// Sign changes per second over [from, to) seconds: twice the frequency of a tone.
double crossingsPerSecond(const std::vector<float>& s, double from, double to) {
    size_t a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
    int n = 0;
    for (size_t i = a + 1; i < b && i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n / (to - from);
}

engine::SynthParams parse(const char* json) {
    engine::LoadContext ctx;
    ctx.file = "shot.json";
    return engine::parseSynth(nlohmann::json::parse(json), ctx);
}

TEST(Synth, SweepsAndNotesSoundAtTheirPitchForTheirLength) {
    auto shot =
        engine::synthesize(parse(R"({"wave": "square", "from": 880, "to": 440, "ms": 60})"), kRate);
    EXPECT_EQ(shot.size(), 60u * kRate / 1000);
    // Ten milliseconds hold a handful of periods: within 15%, and clearly an octave apart.
    double start = crossingsPerSecond(shot, 0.0, 0.01), end = crossingsPerSecond(shot, 0.05, 0.06);
    EXPECT_NEAR(start, 2 * 850, 2 * 850 * 0.15);
    EXPECT_NEAR(end, 2 * 450, 2 * 450 * 0.15);
    EXPECT_GT(start, 1.5 * end);

    auto coin =
        engine::synthesize(parse(R"({"wave": "triangle", "notes": [988, 1319], "ms": 80})"), kRate);
    EXPECT_NEAR(crossingsPerSecond(coin, 0.005, 0.035), 2 * 988, 2 * 988 * 0.05);
    EXPECT_NEAR(crossingsPerSecond(coin, 0.045, 0.075), 2 * 1319, 2 * 1319 * 0.05);

    // The envelope starts and ends at silence, so a clip never clicks.
    for (const auto* s : {&shot, &coin}) {
        EXPECT_LT(std::abs(s->front()), 0.05f);
        EXPECT_LT(std::abs(s->back()), 0.05f);
        float peak = 0;
        for (float v : *s) peak = std::max(peak, std::abs(v));
        EXPECT_NEAR(peak, 0.5f, 0.01f);  // the default volume
    }
}

TEST(Synth, BadParametersNameTheFieldAndFile) {
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"wave": "saw"})", "shot.json: \"wave\": expected"},
        {R"({"from": "high"})", "shot.json: \"from\": expected a number"},
        {R"({"ms": 0})", "shot.json: \"ms\": expected a number from"},
        {R"({"volume": 3})", "shot.json: \"volume\""},
        {R"({"notes": []})", "shot.json: \"notes\""},
        {R"({"notes": [440, -5]})", "shot.json: \"notes\""},
    };
    for (const Case& c : cases) {
        try {
            parse(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(SoundBank, EveryShippedClipLoadsAndBadNamesAreRefusedOnce) {
    engine::SoundBank shipped(std::filesystem::path(GAME_ASSETS_DIR) / "sounds", kRate);
    for (const char* cue :
         {"shot", "jump", "dash", "coin", "pickup", "hit", "death", "levelup", "button"}) {
        const engine::SoundClip* clip = shipped.find(cue);
        ASSERT_NE(clip, nullptr) << cue;
        EXPECT_GT(clip->samples.size(), 100u) << cue;
    }
    engine::Log::setSink({});
    engine::Log::clear();
    testsupport::TempDir dir;
    dir.write("sounds/broken.json", R"({"wave": "saw"})");
    dir.write("secret.json", R"({"wave": "square"})");
    dir.write("sounds/outside.json", R"({"file": "../secret.wav"})");
    engine::SoundBank bank(dir.path() / "sounds", kRate);
    for (const char* name : {"broken", "../secret", "missing", "outside", "broken"})
        EXPECT_EQ(bank.find(name), nullptr) << name;
    ASSERT_EQ(engine::Log::lines().size(), 4u);  // the second "broken" is not logged again
    EXPECT_NE(engine::Log::lines()[0].text.find("broken.json: \"wave\""), std::string::npos);
    EXPECT_NE(engine::Log::lines()[1].text.find("not a plain name"), std::string::npos);
    EXPECT_NE(engine::Log::lines()[2].text.find("missing.json"), std::string::npos);
    EXPECT_NE(engine::Log::lines()[3].text.find("expected a plain file name"), std::string::npos);
}

// A WAV file of another rate and channel count plays at the bank's rate in one channel,
// its level kept: a quarter of a second of stereo at 24 kHz, the left channel at half
// scale and the right at a quarter, is a quarter of a second at 48 kHz at three eighths.
TEST(SoundBank, AWavFileIsConvertedToTheBanksFormat) {
    constexpr int kFileRate = 24000, kFrames = kFileRate / 4;
    std::string wav;
    auto put = [&wav](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t dataBytes = kFrames * 2 * 2;
    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(2, 2);  // channels
    put(kFileRate, 4);
    put(kFileRate * 4, 4);  // bytes a second
    put(4, 2);              // bytes a frame
    put(16, 2);             // bits a sample
    wav += "data";
    put(dataBytes, 4);
    for (int i = 0; i < kFrames; ++i) {
        put(16384, 2);
        put(8192, 2);
    }
    testsupport::TempDir dir;
    dir.write("sounds/tone.wav", wav);
    dir.write("sounds/tone.json", R"({"file": "tone.wav"})");
    engine::SoundBank bank(dir.path() / "sounds", kRate);
    const engine::SoundClip* clip = bank.find("tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(static_cast<double>(clip->samples.size()), kRate / 4, kRate / 100);
    const double middle = clip->samples[clip->samples.size() / 2] / engine::SoundClip::kFullScale;
    EXPECT_NEAR(middle, 0.375, 0.01);
}

// The window reads every clip on a thread of its own while it starts: the bank then
// holds what reading each on first use gives, refusals logged once as there, and a clip
// asked for before the reading began stays the one a voice may be playing.
TEST(SoundBank, ClipsReadInTheBackgroundAreThoseReadOnFirstUse) {
    testsupport::TempDir dir;
    dir.write("sounds/broken.json", R"({"wave": "saw"})");
    dir.write("sounds/beep.json", R"({"wave": "square", "from": 880, "to": 440, "ms": 60})");
    std::filesystem::copy(std::filesystem::path(GAME_ASSETS_DIR) / "sounds/music_menu.json",
                          dir.path() / "sounds/music_menu.json");
    const char* asked[] = {"beep", "broken", "music_menu", "missing", "broken"};
    auto play = [&](engine::SoundBank& bank) {
        std::vector<std::vector<int16_t>> heard;
        for (const char* name : asked) {
            const engine::SoundClip* clip = bank.find(name);
            heard.push_back(clip ? clip->samples : std::vector<int16_t>{});
        }
        std::vector<std::string> log;
        for (const auto& line : engine::Log::lines()) log.push_back(line.text);
        engine::Log::clear();
        return std::pair(heard, log);
    };
    engine::Log::setSink({});
    engine::Log::clear();
    engine::SoundBank onFirstUse(dir.path() / "sounds", kRate);
    const auto [firstUseClips, firstUseLog] = play(onFirstUse);
    ASSERT_EQ(firstUseLog.size(), 2u);  // broken once, missing once

    engine::SoundBank inBackground(dir.path() / "sounds", kRate);
    const engine::SoundClip* early = inBackground.find("beep");
    ASSERT_NE(early, nullptr);
    inBackground.startLoadingAll();
    const auto [backgroundClips, backgroundLog] = play(inBackground);
    EXPECT_EQ(inBackground.find("beep"), early);
    EXPECT_EQ(backgroundClips, firstUseClips);
    EXPECT_EQ(backgroundLog, firstUseLog);
    EXPECT_GT(backgroundClips[2].size(), static_cast<size_t>(kRate));  // the music is there
}

// The mixer on SDL's dummy device, held: the test pulls the sound itself, so a clip
// plays exactly as long as the sound pulled, however fast the machine is.
class Heard : public testsupport::WorldFixture {
protected:
    Heard() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        EXPECT_EQ(mixer.open(), "");
        mixer.pause(true);
        loadInline(R"({"objects": [{"name": "Gun", "components": [
            {"type": "AudioSource", "clip": "shot"}]}]})");
        source = object("Gun").getComponent<engine::AudioSource>();
    }
    ~Heard() override {
        mixer.close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Plays `ms` milliseconds of sound, then lets the sound system look; returns the
    // loudest sample heard.
    float hear(int ms) {
        std::vector<float> out(static_cast<size_t>(engine::Mixer::kSampleRate * ms / 1000));
        mixer.pull(out.data(), static_cast<int>(out.size()));
        sound.update(*world);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::abs(v));
        return peak;
    }

    engine::SoundBank bank{std::filesystem::path(GAME_ASSETS_DIR) / "sounds",
                           engine::Mixer::kSampleRate};
    engine::Mixer mixer;
    engine::SoundSystem sound{bank, mixer};
    engine::AudioSource* source = nullptr;
};

TEST_F(Heard, APlayedClipEndsAndIsReportedFinished) {
    // The shot lasts 60 ms: still playing after 50, over after 70, and silent after.
    source->play();
    sound.update(*world);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(hear(50), 0.1f);
    EXPECT_TRUE(source->isPlaying());
    hear(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(hear(20), 0.0f);

    // A looping clip plays on until stopped.
    source->loop = true;
    source->play();
    sound.update(*world);
    EXPECT_GT(hear(150), 0.1f);  // past the 60 ms clip
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(hear(100), 0.1f);
    source->stop();
    sound.update(*world);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(hear(20), 0.0f);

    // A clip that does not exist ends at once (one error line) rather than playing forever.
    source->loop = false;
    source->clip = "nothing";
    source->play();
    sound.update(*world);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
