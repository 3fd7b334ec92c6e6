#pragma once
// The player's settings: sound and music levels, the on-screen controls' size, opacity
// and side, and the window (fullscreen, size). They live in a small file of their own
// beside the save, never in the save record, so a damaged one costs only the settings:
// it is said in one line and the defaults stand.
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

struct GameSettings {
    static constexpr std::string_view kFileName = "settings.json";

    float soundVolume = 1;      // sound effects, 0 to 1
    float musicVolume = 0.6f;   // the looping tunes, 0 to 1
    float controlsSize = 1;     // the on-screen controls' scale, 0.6 to 1.5
    float controlsOpacity = 1;  // 0.2 to 1
    bool leftHanded = false;    // the stick on the right, the buttons on the left
    bool fullscreen = false;
    int windowWidth = 1280, windowHeight = 720;

    // The settings in force in this process (loaded by the app at start, changed by the
    // settings screen).
    static GameSettings current;

    // Reads dir/settings.json. No file: the defaults, silently. A damaged file or value
    // out of range: one error line naming the file and what is wrong, and the defaults.
    static GameSettings load(const std::filesystem::path& dir);
    // Writes dir/settings.json whole (never half-written); false and an error line when
    // it cannot.
    bool save(const std::filesystem::path& dir) const;
    // Hands the sound levels to the engine.
    void applySound() const;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace game
