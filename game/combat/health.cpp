/*
 * Sends overlaps and physical contacts through touched, which picks the effects by tag; the
 * physical flag changes the order of the sword effects and decides whether plain "danger" opens
 * the window. The window needs the capsule area found in onStart; without it the effects still
 * play.
 */
#include "game/combat/health.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/contact.h"

namespace game {

namespace {
void play(const engine::Ref<engine::ParticleEffect>& effect) {
    if (engine::ParticleEffect* e = effect.get()) e->play();
}
}  // namespace

void health::onStart() {
    capsule_ = gameObject().getComponent<engine::CapsuleArea>();
    if (!capsule_)
        engine::Log::error(gameObject().path() +
                           ": health needs a CapsuleArea on the same object for its "
                           "invulnerability window");
}

void health::onOverlapBegin(engine::Area& other) { touched(other, false); }

void health::onContactBegin(const engine::Contact& contact) { touched(contact.other, true); }

void health::touched(engine::Area& other, bool physical) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "sowrd_danger") {
        if (physical) {
            play(sowrdAttack);
            play(hit);
        } else {
            play(hit);
            play(sowrdAttack);
        }
        startWindow();
    } else if (tag == "bite_danger") {
        play(biteAttack);
        startWindow();
    } else if (tag == "danger") {
        play(hit);
        if (physical) startWindow();
    }
    if (tag == "coin") play(coin);
}

void health::startWindow() {
    if (capsule_) startRoutine(EnableBox());
}

engine::Routine health::EnableBox() {
    // The routine keeps its own copy of the reference and tests it again after the wait, since the
    // area may be gone by the time the second has passed.
    engine::Ref<engine::CapsuleArea> area = capsule_;
    if (area) area->setEnabled(false);
    co_await engine::waitSeconds(1.0f);
    if (area) area->setEnabled(true);
}

}  // namespace game
