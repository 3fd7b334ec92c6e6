#include "game/stages/LevelUp.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/combat/HealthBarShrink.h"

namespace game {

void LevelUp::onStart() {
    level = 0;
    experience = 0;
    experienceNeededToLevelUp = 50;
    if (!levelUpBar) engine::Log::error(gameObject().path() + ": LevelUp has no levelUpBar");
    startRoutine(FillBar());
}

engine::Routine LevelUp::FillBar() {
    co_await engine::waitSeconds(0.3f);
    if (engine::Slider* bar = levelUpBar.get())
        bar->setMaxValue(static_cast<float>(experienceNeededToLevelUp));
    showLevel();
    if (engine::Slider* bar = levelUpBar.get()) bar->setValue(static_cast<float>(experience));
    experienceOn = true;
}

void LevelUp::onFixedStep() {
    engine::Slider* bar = levelUpBar.get();
    if (!bar) return;
    if (experienceOn) bar->setValue(static_cast<float>(experience));
    // Only once the bar follows experience: before that its value is the scene's, or
    // full from the "MAX" display below, and counting that as reaching the
    // requirement would raise a saved level 20 by itself every other step.
    if (experienceOn && bar->value() >= bar->maxValue()) levelUp();
    if (level >= 20) {
        bar->setValue(bar->maxValue());
        if (engine::TextLabel* label = currentLevel.get()) label->text.assign("MAX");
    }
}

void LevelUp::levelUp() {
    engine::GameObject* barObject = world().find("healthbar");
    HealthBarShrink* health = barObject ? barObject->getComponent<HealthBarShrink>() : nullptr;
    experience = 0;
    levelUpBar->setValue(0);
    experienceNeededToLevelUp += 40;
    levelUpBar->setMaxValue(static_cast<float>(experienceNeededToLevelUp));
    level += 1;
    showLevel();
    if (health) health->heal(1000000000);
    if (engine::ParticleEffect* effect = levelUpEffect.get()) effect->play();
}

void LevelUp::showLevel() {
    engine::TextLabel* label = currentLevel.get();
    if (!label) return;
    char buf[16] = "X";
    auto end = std::to_chars(buf + 1, buf + sizeof buf, level).ptr;
    label->text.assign(buf, static_cast<size_t>(end - buf));
}

}  // namespace game
