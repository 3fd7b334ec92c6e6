/*
 * Changes GameSettings::current from the settings screen, by steps for the four levels and by
 * switching for the two flags. Each accepted change is made in memory, saved to the data directory
 * and then shown again on all the labels, so memory, file and screen stay in step. A failed save
 * is logged by GameSettings::save, and the new value still holds for this run.
 */
#include "game/ui/SettingsMenu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/text_label.h"
#include "game/ui/GameSettings.h"
#include "game/ui/controls_help.h"

namespace game {

namespace {

constexpr float kStep = 0.1f;

// Ties a setting to its limits; the member pointer lets change() work on any of the float fields
// with the same code.
struct Range {
    float GameSettings::*member;
    float low, high;
};

// Names must match exactly, and an unknown one gives null. The ranges are static, so the returned
// pointer stays valid.
const Range* rangeOf(const std::string& setting) {
    static const Range volume{&GameSettings::soundVolume, 0, 1};
    static const Range music{&GameSettings::musicVolume, 0, 1};
    static const Range size{&GameSettings::controlsSize, 0.6f, 1.5f};
    static const Range opacity{&GameSettings::controlsOpacity, 0.2f, 1};
    if (setting == "soundVolume") return &volume;
    if (setting == "musicVolume") return &music;
    if (setting == "controlsSize") return &size;
    if (setting == "controlsOpacity") return &opacity;
    return nullptr;
}

std::string percent(float v) {
    // Rounds rather than truncates, so a float just under a whole percent is not shown one too
    // low.
    return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}

void say(engine::TextLabel* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SettingsMenu::onStart() {
    if (engine::GameObject* list = bindings.get()) {
        std::vector<engine::TextLabel*> lines;
        list->getComponentsInChildren(lines);
        // Labels and help entries are paired by position and the shorter list ends the loop, so
        // extra labels keep their scene text.
        for (size_t i = 0; i < lines.size() && i < kControlsHelp.size(); ++i)
            lines[i]->text =
                std::string(kControlsHelp[i].action) + ": " + std::string(kControlsHelp[i].keys);
    }
    show();
}

void SettingsMenu::Raise(const std::string& setting) { change(setting, 1); }
void SettingsMenu::Lower(const std::string& setting) { change(setting, -1); }

void SettingsMenu::change(const std::string& setting, int steps) {
    const Range* r = rangeOf(setting);
    if (!r) {
        engine::Log::error("SettingsMenu: no setting \"" + setting + "\" to change by steps");
        return;
    }
    // A reference into the current settings, so the assignment below takes effect at once. It
    // rounds first and clamps last: 0.72 raised gives 0.82, then 0.8, while controlsSize 0.6
    // lowered gives 0.5 and is held at 0.6.
    float& v = GameSettings::current.*(r->member);
    // Whole steps, so that ten presses up and ten down come back to the same value.
    v = std::clamp(std::round((v + static_cast<float>(steps) * kStep) / kStep) * kStep, r->low,
                   r->high);
    // Needed for a volume change to be heard; the size and opacity are read by ControlsLayout when
    // its scene starts.
    GameSettings::current.applySound();
    GameSettings::current.save(world().services().dataDir());
    show();
}

void SettingsMenu::Toggle(const std::string& setting) {
    GameSettings& s = GameSettings::current;
    if (setting == "leftHanded") {
        s.leftHanded = !s.leftHanded;
    } else if (setting == "fullscreen") {
        s.fullscreen = !s.fullscreen;  // the window follows on its next frame
    } else {
        engine::Log::error("SettingsMenu: no setting \"" + setting + "\" to switch");
        // Leaves before the save, so an unknown name changes neither the file nor the labels.
        return;
    }
    s.save(world().services().dataDir());
    show();
}

// Refreshes every label whichever setting changed; a label the scene does not link is skipped by
// say.
void SettingsMenu::show() {
    const GameSettings& s = GameSettings::current;
    say(soundText.get(), percent(s.soundVolume));
    say(musicText.get(), percent(s.musicVolume));
    say(sizeText.get(), percent(s.controlsSize));
    say(opacityText.get(), percent(s.controlsOpacity));
    say(sideText.get(), s.leftHanded ? "Left-handed" : "Right-handed");
    say(fullscreenText.get(), s.fullscreen ? "On" : "Off");
}

}  // namespace game
