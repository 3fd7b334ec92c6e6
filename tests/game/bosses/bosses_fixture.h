#pragma once
// The enemies' stage with a boss's widgets: its hit-point number and bar, the three
// dialogue boxes and the portal (hidden), and the fight music (shown).
#include <string>

#include "game/bosses/BossDamgad.h"
#include "game/enemies/enemies_fixture.h"

namespace testsupport {

class BossesFixture : public EnemiesFixture {
protected:
    static constexpr const char* kWidgets = R"(,
    {"name": "HpText", "components": [{"type": "TextLabel"}]},
    {"name": "HpBar", "components": [{"type": "Slider", "maxValue": 100000}]},
    {"name": "First", "shown": false}, {"name": "Mode", "shown": false},
    {"name": "Death", "shown": false}, {"name": "Portal", "shown": false},
    {"name": "Song"})";
    // The boss's own fields, after its widgets.
    static constexpr const char* kBossWidgets =
        R"("text": "@HpText", "slider": "@HpBar", "FirstDailoug": "@First",
           "ModeDailoug": "@Mode", "DeathDailoug": "@Death", "portal": "@Portal",
           "Song": "@Song", "hpBossBarToHide": "@HpBar")";

    // The objects whose name is `prefix` followed by a number.
    int countNumbered(const std::string& prefix) const {
        int n = 0;
        for (const auto& o : world->objects()) {
            if (o->removed() || o->name.rfind(prefix, 0) != 0) continue;
            const std::string rest = o->name.substr(prefix.size());
            if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) ++n;
        }
        return n;
    }
    bool shown(const std::string& name) { return named(name).activeSelf(); }
};

}  // namespace testsupport
