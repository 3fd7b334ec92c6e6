/*
 * Loads the settings from a JSON file, checks them and writes them back. Loading is all or
 * nothing: an absent key keeps its default, but one bad value rejects the whole file. load returns
 * a record without touching current or the engine, so its caller must store it and call
 * applySound.
 */
#include "game/ui/GameSettings.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/services/atomic_file.h"

namespace game {

GameSettings GameSettings::current;

namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Low and high share T with the field, so the literals at the calls must match its type exactly.
template <class T>
void read(const nlohmann::json& j, const char* key, T& out, T low, T high) {
    if (!j.contains(key)) return;
    const nlohmann::json& value = j.at(key);
    // A bool accepts only true or false, not 0 or 1.
    const bool fits = std::is_same_v<T, bool> ? value.is_boolean() : value.is_number();
    if (!fits)
        throw std::invalid_argument(std::string("\"") + key + "\": expected " +
                                    (std::is_same_v<T, bool> ? "true or false" : "a number") +
                                    ", got " + value.dump());
    // The limits are compared after conversion to T: 0.6 in the file becomes 0.6f and equals the
    // lower limit 0.6f, while as a double it would fall just below it.
    const T v = value.get<T>();
    if (v < low || v > high)
        throw std::out_of_range(std::string("\"") + key +
                                "\" is out of range: " + j.at(key).dump());
    out = v;
}

}  // namespace

GameSettings GameSettings::load(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kFileName;
    GameSettings s;
    std::error_code ec;
    // The error code keeps exists from throwing; a failed check counts as no file.
    if (!std::filesystem::exists(file, ec)) return s;
    std::vector<std::uint8_t> bytes;
    if (auto why = engine::readFileBounded(file, kMaxFileBytes, bytes)) {
        engine::Log::error(file.string() + ": " + *why + "; the default settings stand");
        return s;
    }
    try {
        const auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
        if (!j.is_object()) throw std::invalid_argument("expected an object of settings");
        read(j, "soundVolume", s.soundVolume, 0.0f, 1.0f);
        read(j, "musicVolume", s.musicVolume, 0.0f, 1.0f);
        // These limits must take in those of rangeOf in SettingsMenu.cpp, or a value set there
        // would make the next load reject the file.
        read(j, "controlsSize", s.controlsSize, 0.6f, 1.5f);
        read(j, "controlsOpacity", s.controlsOpacity, 0.2f, 1.0f);
        read(j, "leftHanded", s.leftHanded, false, true);
        read(j, "fullscreen", s.fullscreen, false, true);
        read(j, "windowWidth", s.windowWidth, 320, 8192);
        read(j, "windowHeight", s.windowHeight, 180, 8192);
    } catch (const std::exception& e) {
        engine::Log::error(file.string() + ": " + e.what() + "; the default settings stand");
        // A fresh record, because s may already hold values read before the bad one: with
        // soundVolume 0.3 and then windowWidth 100, the sound level returns to 1.
        return GameSettings{};
    }
    return s;
}

bool GameSettings::save(const std::filesystem::path& dir) const {
    // The ordered type writes the keys in the order given here.
    const nlohmann::ordered_json j = {
        {"soundVolume", soundVolume},   {"musicVolume", musicVolume},
        {"controlsSize", controlsSize}, {"controlsOpacity", controlsOpacity},
        {"leftHanded", leftHanded},     {"fullscreen", fullscreen},
        {"windowWidth", windowWidth},   {"windowHeight", windowHeight}};
    const std::string text = j.dump(2) + "\n";
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    if (auto why = engine::writeFileAtomic(dir / kFileName, std::span(data, text.size()))) {
        engine::Log::error("cannot write the settings: " + *why);
        return false;
    }
    return true;
}

void GameSettings::applySound() const {
    engine::AudioSource::effectsLevel = soundVolume;
    engine::AudioSource::musicLevel = musicVolume;
}

}  // namespace game
