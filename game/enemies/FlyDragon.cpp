/*
 * Steps towards the target point every frame and, on meeting a way point, sets off the scene's
 * reaction and requests both removals.
 */
#include "game/enemies/FlyDragon.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void FlyDragon::onFrame() {
    if (engine::GameObject* point = pointToGo.get())
        transform().setPosition(moveTowards(transform().position(), point->transform.position(),
                                            kSpeed * world().time().dt()));
}

void FlyDragon::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "WayPoints") return;
    if (engine::GameObject* m = mission.get()) m->setActive(true);
    if (engine::AudioSource* scream = ScreamDragon.get()) scream->play();
    // Flight goes on during these 2 s, since onFrame keeps running until the removal.
    world().remove(gameObject(), kLingerTime);
    world().remove(other.gameObject());
}

}  // namespace game
