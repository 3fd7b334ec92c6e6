/*
 * Checks the state behind what is drawn, without looking at pixels: animator triggers and
 * parameters, camera mapping, effect timing, effect sounds and the sprite shape field. The
 * animator tests use a bare object, while the others load a scene through the world fixture.
 * Timings are counted in frames of 1/60 s, so durations in the scenes and frame counts in the
 * tests have to change together.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "support/world_fixture.h"

namespace {

TEST(GfxAnimator, TriggersStaySetUntilConsumedAndEveryFiringIsCounted) {
    engine::Animator a;
    EXPECT_FALSE(a.isTriggerSet("jump"));
    EXPECT_FALSE(a.consumeTrigger("jump"));
    a.setTrigger("jump");
    // The second firing does not queue: one consume clears the trigger, yet the count rises to 2.
    // The flag drives transitions and the count is a history.
    a.setTrigger("jump");
    EXPECT_TRUE(a.isTriggerSet("jump"));
    EXPECT_TRUE(a.consumeTrigger("jump"));
    EXPECT_FALSE(a.isTriggerSet("jump"));
    EXPECT_FALSE(a.consumeTrigger("jump"));
    EXPECT_EQ(a.triggerCount("jump"), 2);

    a.setTrigger("dash");
    a.resetTrigger("dash");
    EXPECT_FALSE(a.isTriggerSet("dash"));
    // A reset clears the flag but does not take the firing out of the count.
    EXPECT_EQ(a.triggerCount("dash"), 1);
    EXPECT_EQ(a.triggerCount("never"), 0);
}

TEST(GfxAnimator, ParametersKeepTheirLastValueAndUnsetOnesReadZero) {
    engine::Animator a;
    a.setBool("onGround", true);
    a.setFloat("HorizontalAxis", -1);
    a.setInteger("body", 3);
    a.setBool("onGround", false);
    a.setFloat("HorizontalAxis", 0.5f);
    EXPECT_FALSE(a.getBool("onGround"));
    EXPECT_FLOAT_EQ(a.getFloat("HorizontalAxis"), 0.5f);
    EXPECT_EQ(a.getInteger("body"), 3);
    EXPECT_FALSE(a.getBool("IsAttack1"));
    EXPECT_EQ(a.getFloat("VerticalVelocity"), 0);
    // Five sets on three names give three entries, and the two reads of unset names just above
    // added none.
    EXPECT_EQ(a.parameters().size(), 3u);
}

class Gfx : public testsupport::WorldFixture {};

TEST_F(Gfx, CameraMapsItsViewOntoTheViewportAndBack) {
    // A 4:3 screen letterboxed to 16:9: the viewport is the middle three quarters.
    loadInline(R"({"objects": [{"name": "Cam", "position": [10, 2, -10],
        "components": [{"type": "Camera", "viewport": [0, 0.125, 1, 0.75]}]}]})");
    const engine::Camera& cam = *object("Cam").getComponent<engine::Camera>();
    engine::Vec2 screen{1024, 768};
    // The viewport is 1024 x (768 * 0.75 = 576) pixels, and 1024 / 576 = 16 / 9. The aspect comes
    // from the viewport, not from the whole screen.
    EXPECT_FLOAT_EQ(cam.aspect(screen), 16.0f / 9.0f);
    struct Case {
        engine::Vec2 world, pixels;
    };
    // 24 x 13.5 units around (10, 2) fill 1024 x 576 pixels starting 96 pixels up.
    for (Case c :
         {Case{{10, 2}, {512, 384}}, Case{{-2, -4.75f}, {0, 96}}, Case{{22, 8.75f}, {1024, 672}}}) {
        // Pixel y grows upward from the bottom of the screen. World (-2, -4.75) is 12 left of and
        // 6.75 below the camera, the lower left corner of the view, so it maps to (0, 96), above
        // the lower bar.
        engine::Vec2 p = cam.worldToScreen(c.world, screen);
        EXPECT_NEAR(p.x, c.pixels.x, 1e-3) << c.world.x;
        EXPECT_NEAR(p.y, c.pixels.y, 1e-3) << c.world.y;
        // The inverse starts from the expected pixels, not from p, so an error in one direction
        // cannot cancel an error in the other.
        engine::Vec2 w = cam.screenToWorld(c.pixels, screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
    EXPECT_EQ(engine::Camera::main(*world), &cam);
}

TEST_F(Gfx, ParticleEffectPlaysForItsDurationAndRestartsOnPlay) {
    loadInline(R"({"objects": [
        {"name": "Burst", "components": [
            {"type": "ParticleEffect", "duration": 0.1, "lifetime": 0.1}]},
        {"name": "Trail", "components": [
            {"type": "ParticleEffect", "loop": true, "playOnAwake": true}]}]})");
    auto& burst = *object("Burst").getComponent<engine::ParticleEffect>();
    auto& trail = *object("Trail").getComponent<engine::ParticleEffect>();
    // Both states are read before a frame has run: playOnAwake takes effect while the scene loads,
    // and without it an effect waits for play().
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_TRUE(trail.isPlaying());
    burst.play();
    frames(6);  // 0.1 s
    // Emission lasts 0.1 s and a particle lives another 0.1 s, so the effect counts as playing for
    // about 0.2 s, or 12 frames.
    EXPECT_TRUE(burst.isPlaying());
    burst.play();  // from the start again
    frames(6);
    // Twelve frames after the first play but six after the second: still playing here proves that
    // the clock restarted.
    EXPECT_TRUE(burst.isPlaying());
    // This makes 13 frames since the restart, one past the end, so rounding in the summed frame
    // times cannot decide the result.
    frames(7);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(burst.playCount(), 2);

    // Two seconds, to show that a looping effect does not run out.
    frames(120);
    EXPECT_TRUE(trail.isPlaying());
    trail.stop();
    EXPECT_FALSE(trail.isPlaying());
    engine::GameObject& trailObject = object("Trail");
    trailObject.setActive(false);
    trailObject.setActive(true);  // shown again: plays on awake again
    EXPECT_TRUE(trail.isPlaying());
    EXPECT_EQ(trail.playCount(), 2);
}

// The source stands after the effect on one object and before it on another, so the lookup must
// not depend on component order.
TEST_F(Gfx, AnEffectWithASoundPlaysItThroughItsObjectsAudioSourceOnEveryPlay) {
    loadInline(R"({"objects": [
        {"name": "Jump", "components": [{"type": "ParticleEffect", "sound": "jump"},
                                        {"type": "AudioSource", "clip": "music"}]},
        {"name": "Burst", "components": [{"type": "AudioSource"},
            {"type": "ParticleEffect", "sound": "hit", "playOnAwake": true}]},
        {"name": "Mute", "components": [{"type": "ParticleEffect", "sound": "coin"}]}]})");
    frames(1);
    auto& burst = *object("Burst").getComponent<engine::AudioSource>();
    EXPECT_EQ(burst.playCount(), 1);  // played on awake, before its first frame
    EXPECT_EQ(burst.lastClip(), "hit");

    auto& jump = *object("Jump").getComponent<engine::AudioSource>();
    EXPECT_EQ(jump.playCount(), 0);
    object("Jump").getComponent<engine::ParticleEffect>()->play();
    object("Jump").getComponent<engine::ParticleEffect>()->play();
    EXPECT_EQ(jump.playCount(), 2);
    EXPECT_EQ(jump.lastClip(), "jump");
    EXPECT_FALSE(jump.isPlaying());  // a one-shot: the source's own clip is left alone

    object("Mute").getComponent<engine::ParticleEffect>()->play();
    // An effect with a sound but no source reports it when played; the frame run before that
    // logged nothing.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Mute: ParticleEffect.sound \"coin\" needs an AudioSource"),
              std::string::npos)
        << errors()[0];
}

TEST_F(Gfx, SpriteRendererShapeIsAWordField) {
    loadInline(R"({"objects": [{"name": "Coin", "components": [
        {"type": "SpriteRenderer", "shape": "circle", "size": [0.5, 0.5], "flipX": true}]}]})");
    EXPECT_EQ(object("Coin").getComponent<engine::SpriteRenderer>()->shape, engine::Shape::Circle);
    // A bad field makes the load return false and leaves the reason in lastError(), instead of
    // falling back to a default shape.
    EXPECT_FALSE(world->loadSceneText(
        R"({"objects": [{"name": "X", "components": [{"type": "SpriteRenderer", "shape": 3}]}]})"));
    EXPECT_NE(
        world->lastError().find(R"(shape: expected one of "rect", "circle", got the number 3)"),
        std::string::npos)
        << world->lastError();
}

}  // namespace
