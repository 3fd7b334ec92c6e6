/*
 * Loads sounds by name from JSON files that either hold synthesis parameters or point to a WAV
 * file, and keeps them as 16-bit samples. find() serves clips from the bank's map and reads a
 * missing one on the spot. startLoadingAll() can read the whole folder ahead through a future,
 * whose result the next find() moves into the map. Failures are kept as null entries, so a bad
 * sound is reported once and not read again at every request.
 */
#include "engine/backend/sdl/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/asset_name.h"
#include "engine/backend/sdl/synth.h"
#include "engine/core/content_error.h"
#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// A WAV file as mono 16-bit samples at `rate`, through SDL's converter.
SoundClip loadWav(const std::filesystem::path& file, int rate, LoadContext& ctx) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &data, &length))
        ctx.fail("cannot read the sound file " + file.string() + ": " + SDL_GetError());
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1,
                          rate) < 0) {
        // The WAV data is SDL's and is released before the error is raised, because fail() is
        // relied on not to return.
        SDL_FreeWAV(data);
        ctx.fail("cannot convert the sound file " + file.string() + ": " + SDL_GetError());
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // input: 1000 bytes with a factor of 4 need 4000.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0)
        ctx.fail("cannot convert the sound file " + file.string() + ": " + SDL_GetError());
    SoundClip clip;
    // len_cvt is the length in bytes after conversion, usually less than the buffer, so 2000 bytes
    // become 1000 samples and the spare room is left out.
    clip.samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(int16_t));
    return clip;
}
}  // namespace

SoundClip SoundClip::fromFloats(const std::vector<float>& samples) {
    SoundClip clip;
    clip.samples.reserve(samples.size());
    // Values beyond -1 to 1 are cut off before scaling, so a loud peak of 1.5 is stored like 1.
    for (float v : samples)
        clip.samples.push_back(
            static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kFullScale)));
    return clip;
}

SoundClip SoundBank::load(const std::filesystem::path& file) const {
    nlohmann::json j = readJsonFile(file);
    LoadContext ctx;
    ctx.file = displayPath(file);
    if (!j.is_object()) ctx.fail("expected an object of synthesis parameters or {\"file\": ...}");
    // A "file" entry wins over any synthesis parameters beside it. The name is checked before the
    // path is built, so the sound has to lie in the JSON file's own folder.
    if (auto it = j.find("file"); it != j.end()) {
        std::string name = it->is_string() ? it->get<std::string>() : "";
        if (!isPlainAssetName(name))
            ctx.fail("\"file\": expected a plain file name in the same folder, got " + it->dump());
        return loadWav(file.parent_path() / name, rate_, ctx);
    }
    return SoundClip::fromFloats(synthesize(parseSynth(j, ctx), rate_));
}

// Shared by find() and the background load, so it leaves the map alone and hands the error text
// back instead of logging it.
std::unique_ptr<SoundClip> SoundBank::read(std::string_view name, std::string& error) const {
    try {
        return std::make_unique<SoundClip>(load(dir_ / (std::string(name) + ".json")));
    } catch (const ContentError& e) {
        error = e.what();
        return nullptr;
    }
}

// Returns null for a sound that failed. While a load is pending, the first call waits for all of
// it, or runs it here if it was deferred. Clips are held by pointer, so a returned address
// survives later additions to the map.
const SoundClip* SoundBank::find(std::string_view name) {
    if (loading_.valid()) takeLoaded();
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    std::unique_ptr<SoundClip> clip;
    if (!isPlainAssetName(name)) {
        Log::error("sound \"" + std::string(name) +
                   "\" is not a plain name (letters, digits, '_', '-', '.')");
    } else {
        std::string error;
        clip = read(name, error);
        if (!clip) Log::error(error);
    }
    const SoundClip* result = clip.get();
    clips_.emplace(std::string(name), std::move(clip));
    return result;
}

void SoundBank::startLoadingAll() {
    // Only a pending load blocks a second one: once takeLoaded() has emptied the future, another
    // call reads the folder again.
    if (loading_.valid()) return;
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no names instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // The thread reads only the folder and its own copies of the names; the bank's
    // map stays the game thread's.
    auto readAll = [this, names = std::move(names)] {
        Loaded loaded;
        for (const std::string& name : names) {
            if (!isPlainAssetName(name)) continue;  // a file name find() would refuse
            std::string error;
            std::unique_ptr<SoundClip> clip = read(name, error);
            if (!clip) loaded.errors.push_back(std::move(error));
            // A failed clip is stored as null too, so find() will not read it or log it a second
            // time.
            loaded.clips.emplace(name, std::move(clip));
        }
        return loaded;
    };
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (asking for one there hangs the page): the first
    // find() reads them all.
    loading_ = std::async(std::launch::deferred, readAll);
#else
    try {
        // readAll is passed as a copy, so it still holds its names if the thread cannot start and
        // the deferred call needs them. It also captures this, so the bank must stay in place
        // until the load is done.
        loading_ = std::async(std::launch::async, readAll);
    } catch (const std::system_error&) {
        // No thread to be had: the first find() reads them all.
        loading_ = std::async(std::launch::deferred, readAll);
    }
#endif
}

// get() waits for the result and leaves the future invalid, which is how find() knows there is
// nothing more to take. The errors gathered by the load are logged here, on the caller's thread.
void SoundBank::takeLoaded() {
    Loaded loaded = loading_.get();
    for (const std::string& error : loaded.errors) Log::error(error);
    // A clip read here since the start stays; the background's copy of it goes.
    clips_.merge(loaded.clips);
}

}  // namespace engine
