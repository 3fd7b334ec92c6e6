#pragma once
// What the skeleton, dragon and undead bosses share. When created it takes every
// WeaponScript on the boss and below it; before the first frame it switches them off,
// finds the character and starts the boss's choosing routine. Every fixed step it
// turns to face the character; the first step switches the collision area and the
// guns on and fires nothing, every later one asks each ready gun to fire (a shot
// leaves only while the class-wide gate is open, which the attacks do).
//
// An attack can be announced: the skeleton and the dragon decide their next attack
// kWarning seconds before it starts and show its warning object (a pose, a glow, a
// marker) until it does, so that a player sees what comes in time to answer it.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Body;
class BoxArea;
class SpriteRenderer;
}  // namespace engine

namespace game {

class WeaponScript;

class BossFrame : public engine::Component {
public:
    static constexpr float kPause = 3;       // seconds of the choosing routine's pause
    static constexpr float kWarning = 0.5f;  // seconds an attack is announced ahead

    bool hasSpawn = false;
    int attack = 0;  // the attack last rolled, 1 to 3
    engine::Ref<engine::Animator> animvar;
    engine::Ref<engine::GameObject> target;
    bool facingRight = true;
    engine::Ref<engine::BoxArea> boxCol;
    std::vector<engine::Ref<WeaponScript>> weapons;
    engine::Ref<engine::Body> rig;
    engine::Ref<engine::SpriteRenderer> render;
    // The warning of attack n is warnings[n - 1]; any of them may be missing or unset.
    std::vector<engine::Ref<engine::GameObject>> warnings;

    void onCreated() override;
    void onStart() override;
    void onFixedStep() override;

    // Removes every shown object with this tag (the skeleton's and undead's clean-up).
    static void destroyTagged(engine::World& world, std::string_view tag);

protected:
    // The boss's choosing routine, begun before its first frame.
    virtual engine::Routine Choose() = 0;
    // Guns off, the animator and the character found, the choosing routine begun.
    void beginCycle();
    // Switches its own guns on or off; the dragon adds its special guns.
    virtual void enableGuns(bool on);
    // Asks each of its ready guns to fire.
    virtual void fireGuns();
    // Hidden in place: the body kinematic, the box area off, the sprite and the
    // animator off; and back.
    void vanish();
    void reappear();
    void setBools(std::initializer_list<std::string_view> names, std::string_view on);
    // Shows the warning of attack `which` and hides the others; a number without a
    // warning (0, or the dragon's pause) hides them all.
    void announce(int which);
    // Begun beside the choosing routine: kWarning before its pause ends, rolls the
    // next attack (1 to 3) into `attack` and announces it. The pause itself stays
    // one wait, so the attack starts when it would without the warning.
    engine::Routine decideAhead();
};

}  // namespace game
