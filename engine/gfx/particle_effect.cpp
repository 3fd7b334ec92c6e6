/*
 * Runs an effect's play state: play() restarts the clock and fires the sound, onFrame() advances
 * the clock by scaled time, and stopping, hiding or running out ends it.
 */
#include "engine/gfx/particle_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

void ParticleEffect::play() {
    playing_ = true;
    age_ = 0;
    ++playCount_;
    if (!sound.empty())
        if (AudioSource* source = gameObject().getComponent<AudioSource>())
            source->playOneShot(sound);
}

void ParticleEffect::onStart() {
    if (!sound.empty() && !gameObject().getComponent<AudioSource>())
        Log::error(gameObject().path() + ": ParticleEffect.sound \"" + sound +
                   "\" needs an AudioSource on the same object; the effect plays silent");
}

void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::onShown() {
    if (playOnAwake) play();
}

void ParticleEffect::onHidden() { playing_ = false; }

void ParticleEffect::onFrame() {
    if (!playing_) return;
    age_ += world().time().deltaTime;
    // The defaults 0.3 and 0.5 end a play once age_ reaches 0.8 s; a looping effect ends only
    // through stop() or onHidden().
    if (!loop && age_ >= duration + lifetime) playing_ = false;
}

}  // namespace engine
