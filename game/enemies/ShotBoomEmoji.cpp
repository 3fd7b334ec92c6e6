/*
 * A timer on the game clock comes before the hit-point test, so the wait restarts even when no
 * bomb is released.
 */
#include "game/enemies/ShotBoomEmoji.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

void ShotBoomEmoji::onFrame() {
    const double clock = world().time().time;
    if (!(clock > nextSpawm)) return;
    nextSpawm = static_cast<float>(clock + spawmRate);
    engine::Slider* hp = Boss_Hp.get();
    if (hp && hp->value() >= 1 && boom1) world().spawn(boom1.name, transform().position());
}

}  // namespace game
