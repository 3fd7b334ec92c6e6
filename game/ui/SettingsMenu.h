#pragma once
// The settings screen: shows the player's settings on its labels, changes them by
// name from its buttons (Raise, Lower, Toggle with "soundVolume", "musicVolume",
// "controlsSize", "controlsOpacity", "leftHanded" or "fullscreen"), and writes the
// settings file after each change. It also lists the keyboard and gamepad bindings.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class TextLabel;
}

namespace game {

class SettingsMenu : public engine::Component {
public:
    engine::Ref<engine::TextLabel> soundText, musicText, sizeText, opacityText, sideText,
        fullscreenText;
    // The labels of the bindings list: its children's, one binding each, in order.
    engine::Ref<engine::GameObject> bindings;

    void onStart() override;

    void Raise(const std::string& setting);
    void Lower(const std::string& setting);
    void Toggle(const std::string& setting);

private:
    void change(const std::string& setting, int steps);
    void show();
};

}  // namespace game
