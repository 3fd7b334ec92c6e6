#pragma once
// Records Box2D's contact callbacks as events between areas, and delivers them later,
// when the world may be changed. Also decides which areas may touch (layer matrix).
//
// Box2D calls back from inside its step and whenever fixtures or bodies are destroyed
// or disabled; nothing here runs game code from those callbacks. An area made of
// several fixtures (a capsule) begins touching another area with its first touching
// fixture and ends with its last.
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/handle.h"

namespace engine {

class Area;
struct Project;

class ContactEvents final : public b2ContactListener, public b2ContactFilter {
public:
    static constexpr size_t kReserved = 256;  // events of one step before the buffer grows

    explicit ContactEvents(const Project& project);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Delivers every event recorded since the last delivery, and those that the
    // handlers cause while it runs, in the order they happened.
    void deliver();

private:
    enum class Kind : uint8_t { Begin, End };
    enum Side : uint8_t { kSideA = 1, kSideB = 2 };
    struct Event {
        Ref<Area> a, b;
        Kind kind = Kind::Begin;
        bool trigger = false;
        // An end recorded while its begin (this index) was being delivered or waiting
        // its turn: once that begin's delivery is over, heardA and heardB say how many
        // components on each side heard it (the first so many), and only they hear the
        // end.
        size_t endsBegin = SIZE_MAX;
        size_t heardA = SIZE_MAX, heardB = SIZE_MAX;
        // Solid begins: the normal from a to b, a touching point, and each body's
        // velocity there.
        b2Vec2 normal{0, 0}, point{0, 0}, velocityA{0, 0}, velocityB{0, 0};
    };

    // Whether another fixture pair of the same two areas touches besides `contact`.
    static bool otherTouch(b2Contact* contact, Area* a, Area* b);
    bool live(const Event& e) const;
    bool hears(const Event& e, Side side) const;
    // Returns how many of the side's components it got through (0 if none).
    size_t deliverTo(const Event& e, Side side);

    const Project& project_;
    std::vector<Event> events_;
    size_t next_ = 0;  // the first event not yet being delivered
    bool delivering_ = false;
};

// The area that made a fixture, or nullptr for a fixture that is not the game's.
Area* areaOf(b2Fixture* f);

}  // namespace engine
