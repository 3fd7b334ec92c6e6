/*
 * Turns, moves and then casts the beam on every frame, in that order, so the ray leaves from the
 * pose just reached. The start method finds the way points and the health bar that patrol and
 * castBeam use. The ray result decides the line's end, the end effect and the damage together.
 */
#include "game/enemies/laser.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/WayPoints.h"
#include "game/enemies/enemy_moves.h"

namespace game {

namespace {

// What the beam passes over without showing where it ends.
bool cutsBeamUnseen(const std::string& tag) {
    // These tags only hide the end effect: the ray has already stopped at the thing, so nothing
    // behind it is hit.
    return tag == "Untagged" || tag == "danger" || tag == "coin" || tag == "bite_danger" ||
           tag == "soward_danger";
}

}  // namespace

void laser::onStart() {
    // The ray begins at the laser's own position, so with this setting on, an area of its own
    // around that point could be the first hit and block the beam.
    engine::Physics::queriesStartInColliders = false;
    if (engine::GameObject* points = world().findWithTag("WayPoints"))
        point = points->getComponent<WayPoints>();
    healtShrink = findHealthBar(world());
}

void laser::onFrame() {
    const float dt = world().time().deltaTime;
    if (applyRotate)
        transform().setLocalRotation(transform().localRotation() *
                                     engine::Quat::euler(0, 0, rotationSpeed * dt));
    if (applyMoving) patrol(dt);
    castBeam();
}

void laser::patrol(float dt) {
    WayPoints* list = point.get();
    if (!list) return;
    const int count = static_cast<int>(list->wayPoints.size());
    // An index outside the list, or a point that is gone, stops the patrol only; turning and the
    // beam carry on.
    if (Waypoint < 0 || Waypoint >= count) return;
    engine::GameObject* goal = list->wayPoints[Waypoint].get();
    if (!goal) return;
    const engine::Vec3 to = goal->transform.position();
    transform().setPosition(moveTowards(transform().position(), to, speed * dt));
    // Measured after the move, so the step that arrives also picks the next goal. With three
    // points the index runs 0, 1, 2, 1, 2: the last point steps back by one, all others step
    // forward.
    if ((to - transform().position()).length() >= kArriveDistance) return;
    // With a single point there is nowhere else to go.
    if (count > 1) Waypoint += Waypoint < count - 1 ? 1 : -1;
}

void laser::castBeam() {
    const engine::Vec2 from = transform().position().xy();
    auto hit = world().physics().rayCast(from, transform().right().xy(), distance, rayLayers.bits);
    engine::ParticleEffect* start = startVFX.get();
    engine::ParticleEffect* end = endVFX.get();
    // Both effects are started before the ray is judged, so that the stop() below has the last
    // word on the end effect when there is no end to show.
    for (engine::ParticleEffect* fx : {start, end})
        if (fx && !fx->isPlaying()) fx->play();
    engine::LineRenderer* line = lineOfSight.get();
    // Points into the hit object's own tag and is null on a miss; it is used only within this
    // call.
    const std::string* tag = hit ? &hit->area->gameObject().tag : nullptr;
    if (tag && !cutsBeamUnseen(*tag)) {
        if (line) line->end = hit->point;
        if (end) end->transform().setPosition(hit->point);
        // There is no cooldown here, so the total damage grows with the frame rate: at 60 frames
        // per second, one second in the beam costs 60 times Dmg.
        if (*tag == "Player")
            if (HealthBarShrink* bar = healtShrink.get()) bar->decressDmg(Dmg);
    } else if (end) {
        end->stop();
    }
    if (line) line->start = from;
    if (start) start->transform().setPosition(from);
}

}  // namespace game
