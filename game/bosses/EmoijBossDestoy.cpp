/*
 * Watches the bar and starts a single delayed explosion when it runs out; without a bar nothing
 * happens.
 */
#include "game/bosses/EmoijBossDestoy.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"

namespace game {

void EmoijBossDestoy::onFixedStep() {
    const engine::Slider* bar = Boss_Hp.get();
    if (started_ || !bar || bar->value() > 0) return;
    // Set before the wait begins, or every fixed step during the delay would start another
    // explosion.
    started_ = true;
    startRoutine(explode());
}

engine::Routine EmoijBossDestoy::explode() {
    co_await engine::waitSeconds(kDelay);
    if (Explosion) world().spawn(Explosion.name, transform().position());
    world().remove(gameObject());
}

}  // namespace game
