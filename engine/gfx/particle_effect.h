#pragma once
// A burst or stream of small shapes at its object (muzzle flash, sparks, confetti).
// The fields describe the look; the rest is play state. Headless runs keep the state
// only: an effect plays for `duration` (and its last particles' `lifetime`) of game
// time, or until stopped when it loops.
//
// An effect with a `sound` is also the cue's sound: each play() plays that clip once
// through the AudioSource on the same object (one is needed; its absence is reported
// when the effect starts).
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/shape.h"

namespace engine {

class ParticleEffect : public Component {
public:
    Color startColor = Color::white();  // fully transparent hides the particles
    float duration = 0.3f;              // seconds of emitting per play
    bool loop = false;                  // emit until stopped
    bool playOnAwake = false;           // play each time the object is shown
    int count = 12;                     // particles per `duration`
    float lifetime = 0.5f;              // seconds a particle lives
    float speed = 3;                    // world units per second, outwards
    float size = 0.15f;                 // world units
    Shape shape = Shape::Circle;
    int sortingOrder = 0;
    std::string sound;  // a clip name ("jump"); empty for a silent effect

    // Starts again from the beginning, also when already playing.
    void play();
    // Ends emitting; particles already out fade on their own.
    void stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    float age() const { return age_; }  // game seconds since the last play

    void onStart() override;
    void onShown() override;
    void onHidden() override;
    void onFrame() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    float age_ = 0;
};

}  // namespace engine
