#pragma once
// Where the particles of an effect are at its current age. Nothing is kept per
// particle: each one's direction, speed and start follow from its index and the
// play count, so drawing costs no memory and a burst looks the same in every frame
// it is drawn.
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/gfx/particle_effect.h"

namespace engine {

struct Particle {
    Vec2 offset;  // world units from the effect's position
    float size;   // world units
    float alpha;  // 0 to 1, fading over the particle's life
};

namespace detail {
inline float hashUnit(uint32_t n) {
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return static_cast<float>(n & 0xFFFFFF) / static_cast<float>(0x1000000);
}
}  // namespace detail

// Calls f(Particle) for every particle alive at the effect's age.
template <class F>
void forEachParticle(const ParticleEffect& e, F&& f) {
    if (!e.isPlaying() || e.count <= 0 || e.lifetime <= 0 || e.startColor.a <= 0) return;
    const float duration = e.duration > 0 ? e.duration : 0.001f;
    const float age = e.age();
    const int count = e.count > 512 ? 512 : e.count;
    const float spacing = duration / static_cast<float>(count);
    // A looping effect emits cycle after cycle; a single play emits one.
    int firstCycle = 0, lastCycle = 0;
    if (e.loop) {
        lastCycle = static_cast<int>(age / duration);
        firstCycle = static_cast<int>(std::floor((age - e.lifetime) / duration));
        if (firstCycle < 0) firstCycle = 0;
        if (lastCycle - firstCycle > 8) firstCycle = lastCycle - 8;
    }
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (int i = 0; i < count; ++i) {
            float born = static_cast<float>(cycle) * duration + static_cast<float>(i) * spacing;
            float t = age - born;
            if (t < 0 || t >= e.lifetime) continue;
            uint32_t seed = static_cast<uint32_t>(i + cycle * 7919 + e.playCount() * 104729);
            float angle = detail::hashUnit(seed * 2 + 1) * 6.2831853f;
            float speed = e.speed * (0.55f + 0.45f * detail::hashUnit(seed * 2 + 2));
            float life = t / e.lifetime;
            Vec2 dir{std::cos(angle), std::sin(angle)};
            f(Particle{dir * (speed * t), e.size * (1 - 0.6f * life), 1 - life});
        }
}

}  // namespace engine
