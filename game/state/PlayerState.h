#pragma once
// The state hub of a scene: registers itself as PlayerState::ps when its scene
// starts, resets the per-stage values, loads the save file into the registers, and
// afterwards saves for whoever asks, clears the stage and shows the game-over panel.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "game/state/savedMembers.h"

namespace game {

class HealthBarShrink;

class PlayerState : public engine::Component {
public:
    // Mirrors of the save record's members (savedMembers.h), refreshed from the
    // registers by the saves. Only CoinAmount is read back: it is the record's coin
    // member. TimerReward is never filled: the record's TimerReward is always null.
#define GAME_HUB_MIRROR(name, Kind, initial, reg, mirror, carriedBy) savedKind::Kind::Live mirror{};
#define GAME_HUB_NULL_MIRROR(name) std::string name;
    GAME_SAVED_MEMBERS(GAME_HUB_MIRROR, GAME_HUB_NULL_MIRROR)
#undef GAME_HUB_MIRROR
#undef GAME_HUB_NULL_MIRROR

    // The current hub. Empty until a hub starts; a hub removed with its scene reads
    // as empty.
    static inline engine::Ref<PlayerState> ps;

    engine::TemplateRef pfDamagePopup;         // the floating number's template
    engine::Ref<engine::GameObject> gameOver;  // the game-over panel, hidden until shown
    std::vector<engine::Ref<engine::GameObject>> RespawnEnemy;
    engine::Ref<engine::GameObject> PuaseMenu;  // the pause menu panel
    int timeBar = 0;                            // the stage's time in seconds
    bool LoadShots = false;                     // which load the start step runs

    void onStart() override;

    // Resets the per-stage values: pets and hit count to 0, the time left to the
    // current hub's timeBar.
    static void loadData();
    // Copy the save file into the registers: load the 28 members of currencies,
    // level, experience, stages finished and milestones; loadShots those and the 40
    // of shots, cards and characters. Nothing changes when there is no usable file.
    void load();
    void loadShots();
    // Write the save file. They differ only in which mirrors they refresh first.
    void save();
    void saveShot();
    void saveChar();
    void saveCards();
    void loseMenu();
    // Hides every RespawnEnemy object, then removes every object tagged "danger",
    // "bite_danger", "sowrd_danger" and "pets".
    void EverthingDie();
    // Continue after game over (the game-over panel's button): asks for a rewarded
    // advert and goes on whatever comes of it, resets the per-stage values, hides the
    // panel, and 0.4 s later fills the health bar and reloads the stage.
    void respawn();
    // Replay from the pause menu: asks for a rewarded advert, unpauses, hides the
    // menu, and 0.4 s later resets the per-stage values and reloads the stage.
    void Rebeat();
    // After the extra-time advert: shows the RespawnEnemy objects again (not the ones
    // removed by tag) and heals 30.
    void everyThingback();

    HealthBarShrink* healthBar() const;

private:
    void refreshAmounts();
    void refreshShotsAndCards();
    void refreshCards();
    void refreshCharacters();
    engine::Routine RespawnAfterAd();
    engine::Routine ReplayAfterAd();

    engine::Ref<HealthBarShrink> healtShrink;
};

}  // namespace game
