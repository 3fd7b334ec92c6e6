/*
 * Looks up the audio source once at start, then answers each coin contact by spawning the effect
 * at its own object's position and playing the sound; either may be absent without stopping the
 * other.
 */
#include "game/combat/EffectScript.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"

namespace game {

void EffectScript::onStart() { adio = gameObject().getComponent<engine::AudioSource>(); }

void EffectScript::onContactBegin(const engine::Contact& contact) {
    if (contact.other.gameObject().tag != "coin") return;
    engine::GameObject* effect =
        CoinEffect ? world().spawn(CoinEffect.name, transform().position()) : nullptr;
    if (engine::AudioSource* sound = adio.get()) sound->play();
    if (effect) world().remove(*effect, 2.0f);
}

}  // namespace game
