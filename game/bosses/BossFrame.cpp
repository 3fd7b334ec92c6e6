/*
 * Runs the cycle the larger bosses have in common. The guns are gathered at creation, beginCycle()
 * switches them off and starts the subclass's Choose(), and the fixed steps turn the boss and ask
 * its guns to fire. Subclasses build their attacks from the helpers here. The handles are tested
 * at each use, so a missing gun, sprite or character is passed over.
 */
#include "game/bosses/BossFrame.h"

#include <cstddef>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "game/bosses/show.h"
#include "game/enemies/WeaponScript.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void BossFrame::onCreated() {
    std::vector<WeaponScript*> found;
    gameObject().getComponentsInChildren(found, true);
    weapons.assign(found.begin(), found.end());
}

void BossFrame::onStart() {
    boxCol = gameObject().getComponent<engine::BoxArea>();
    rig = gameObject().getComponent<engine::Body>();
    render = gameObject().getComponentInChildren<engine::SpriteRenderer>();
    beginCycle();
}

void BossFrame::beginCycle() {
    // Sends the next fixed step through the branch that switches the area and the guns on.
    hasSpawn = false;
    enableGuns(false);
    // The animator and the character are looked up before Choose() begins, since a routine may set
    // poses before its first wait.
    animvar = gameObject().getComponentInChildren<engine::Animator>();
    target = findPlayer(world());
    startRoutine(Choose());
}

void BossFrame::onFixedStep() {
    if (engine::GameObject* player = target.get())
        turnByRotation(transform(), player->transform.position(), facingRight);
    if (!hasSpawn) {
        hasSpawn = true;
        if (auto* area = gameObject().getComponent<engine::Area>()) area->setEnabled(true);
        enableGuns(true);
        // The guns were only just enabled; they are first asked to fire one step later.
        return;
    }
    fireGuns();
}

void BossFrame::enableGuns(bool on) {
    for (auto& w : weapons)
        if (WeaponScript* gun = w.get()) gun->setEnabled(on);
}

void BossFrame::fireGuns() {
    for (auto& w : weapons)
        if (WeaponScript* gun = w.get(); gun && gun->enabled() && gun->CanAttack())
            gun->Attack(true);
}

// The guns are not switched off here, so a hidden boss holds its fire only while the shot gate is
// closed.
void BossFrame::vanish() {
    // A kinematic body keeps the velocity it had; stopped, it stays where it is.
    if (auto* body = rig.get()) {
        body->setBodyType(engine::BodyType::Kinematic);
        body->setVelocity({0, 0});
    }
    if (auto* box = boxCol.get()) box->setEnabled(false);
    if (auto* sprite = render.get()) sprite->setEnabled(false);
    if (auto* anim = animvar.get()) anim->setEnabled(false);
}

void BossFrame::reappear() {
    if (auto* box = boxCol.get()) box->setEnabled(true);
    if (auto* body = rig.get()) body->setBodyType(engine::BodyType::Dynamic);
    if (auto* sprite = render.get()) sprite->setEnabled(true);
    if (auto* anim = animvar.get()) anim->setEnabled(true);
}

void BossFrame::setBools(std::initializer_list<std::string_view> names, std::string_view on) {
    engine::Animator* anim = animvar.get();
    if (!anim) return;
    // At most one name matches and is set, and the rest are cleared; a value outside the list
    // clears them all.
    for (std::string_view n : names) anim->setBool(n, n == on);
}

void BossFrame::announce(int which) {
    for (std::size_t i = 0; i < warnings.size(); ++i)
        setShown(warnings[i], static_cast<int>(i) + 1 == which);
}

engine::Routine BossFrame::decideAhead() {
    // Waits 3 - 0.5 = 2.5 s, so the roll is in place when the choosing routine wakes at 3 s and
    // reads it. Both waits must therefore start together.
    co_await engine::waitSeconds(kPause - kWarning);
    attack = engine::Random::range(1, 3);
    announce(attack);
}

void BossFrame::destroyTagged(engine::World& world, std::string_view tag) {
    std::vector<engine::GameObject*> found;
    // The matches are collected first and removed afterwards, so the world does not change during
    // the search.
    world.findAllWithTag(tag, found);
    for (engine::GameObject* o : found) world.remove(*o);
}

}  // namespace game
