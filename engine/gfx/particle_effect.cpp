#include "engine/gfx/particle_effect.h"

#include "engine/core/world.h"

namespace engine {

void ParticleEffect::play() {
    playing_ = true;
    age_ = 0;
    ++playCount_;
}

void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::onShown() {
    if (playOnAwake) play();
}

void ParticleEffect::onHidden() { playing_ = false; }

void ParticleEffect::onFrame() {
    if (!playing_) return;
    age_ += world().time().deltaTime;
    if (!loop && age_ >= duration + lifetime) playing_ = false;
}

}  // namespace engine
