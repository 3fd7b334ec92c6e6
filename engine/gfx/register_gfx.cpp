/*
 * Registers the graphics components with the type registry, tying each type and its settable
 * members to the names that content uses. The strings are separate from the C++ identifiers:
 * renaming a member leaves content valid, while changing a string here breaks content written with
 * the old one. Only members listed here become fields, so a new setting needs its own line.
 */
#include "engine/gfx/register_gfx.h"

#include "engine/core/registry.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/camera_follow.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"

namespace engine {

void registerGfxTypes(TypeRegistry& r) {
    r.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("shape", &SpriteRenderer::shape)
        .field("size", &SpriteRenderer::size);
    r.add<LineRenderer>("LineRenderer")
        .field("start", &LineRenderer::start)
        .field("end", &LineRenderer::end)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("sortingOrder", &LineRenderer::sortingOrder);
    // The parameters are left out because they come into being through the setters while the game
    // runs.
    r.add<Animator>("Animator").field("controller", &Animator::controller);
    // Only the settings are listed; whether it is playing, its age and its play count are private
    // state that play() and onFrame() manage.
    r.add<ParticleEffect>("ParticleEffect")
        .field("startColor", &ParticleEffect::startColor)
        .field("duration", &ParticleEffect::duration)
        .field("loop", &ParticleEffect::loop)
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .field("count", &ParticleEffect::count)
        .field("lifetime", &ParticleEffect::lifetime)
        .field("speed", &ParticleEffect::speed)
        .field("size", &ParticleEffect::size)
        .field("shape", &ParticleEffect::shape)
        .field("sortingOrder", &ParticleEffect::sortingOrder)
        .field("sound", &ParticleEffect::sound);
    r.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("viewport", &Camera::viewport)
        .field("background", &Camera::background);
    // The three limits default to the extremes of float, so each one restrains the camera only
    // when given a value. The facing side is not a field, since onStart() works it out from the
    // target.
    r.add<CameraFollow>("CameraFollow")
        .field("target", &CameraFollow::target)
        .field("lag", &CameraFollow::lag)
        .field("lookAhead", &CameraFollow::lookAhead)
        .field("offset", &CameraFollow::offset)
        .field("minY", &CameraFollow::minY)
        .field("minX", &CameraFollow::minX)
        .field("maxX", &CameraFollow::maxX);
}

}  // namespace engine
