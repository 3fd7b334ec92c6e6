/*
 * Connects the player's HealthSystem to the widgets. onCreated finds the widgets, onStart builds
 * the health system and subscribes two handlers, and from then on decressDmg and heal change the
 * value while the handlers move the bars. Each frame derives the number from the bar's fill,
 * shrinks the trailing bar and tests for death, so a lethal hit takes effect in onFrame and not
 * inside decressDmg.
 */
#include "game/combat/HealthBarShrink.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/stages/LevelUp.h"
#include "game/state/PlayerState.h"
#include "game/ui/SoundCue.h"

namespace game {

namespace {

// A missing child and a child without the component both end in one logged error and a null
// result. The bar keeps working without that widget, because each use tests its reference first.
template <class T>
T* childWidget(engine::GameObject& bar, const char* name, const char* kind) {
    engine::GameObject* child = bar.child(name);
    T* widget = child ? child->getComponent<T>() : nullptr;
    if (!widget)
        engine::Log::error(bar.path() + ": the health bar needs a child \"" + name + "\" with " +
                           kind);
    return widget;
}

}  // namespace

void HealthBarShrink::onCreated() {
    barImage = childWidget<engine::Image>(gameObject(), "bar", "an Image");
    damagedBarImage = childWidget<engine::Image>(gameObject(), "damagedBar", "an Image");
    healthText = childWidget<engine::TextLabel>(gameObject(), "healthAmount", "a TextLabel");
}

void HealthBarShrink::onStart() {
    if (healthAmount <= 0)
        engine::Log::error(gameObject().path() +
                           ": HealthBarShrink.healthAmount must be above 0, got " +
                           std::to_string(healthAmount));
    healthSystem.emplace(healthAmount);
    if (engine::Image* bar = barImage.get())
        bar->setFillAmount(healthSystem->GetHealthNormalized());
    if (engine::Image* trailing = damagedBarImage.get()) trailing->setFillAmount(barFill());
    // Subscribing has to follow emplace, which builds a new health system with no handlers. A hit
    // moves only the front bar and restarts the wait, leaving the lost part visible on the
    // trailing bar; healing sets both bars to the same fill.
    healthSystem->OnDamaged.subscribe([this](HealthSystem& sender) {
        damagedHealthShrinkTimer = DAMAGED_HEALTH_SHRINK_TIMER_MAX;
        if (engine::Image* bar = barImage.get()) bar->setFillAmount(sender.GetHealthNormalized());
    });
    healthSystem->OnHealed.subscribe([this](HealthSystem& sender) {
        if (engine::Image* bar = barImage.get()) bar->setFillAmount(sender.GetHealthNormalized());
        if (engine::Image* trailing = damagedBarImage.get()) trailing->setFillAmount(barFill());
    });
}

void HealthBarShrink::decressDmg(int dmg) {
    if (healthSystem) healthSystem->Damage(dmg);
}

void HealthBarShrink::heal(int healing) {
    if (!healthSystem) return;
    healthSystem->Heal(healing);
    refreshNumber();
}

float HealthBarShrink::barFill() const {
    if (const engine::Image* bar = barImage.get()) return bar->fillAmount();
    return healthSystem ? healthSystem->GetHealthNormalized() : 1.0f;
}

// Level 0 and 1 show the health in general form (100, 87.5); from level 2 on the
// whole part of the scaled health, truncated: 2.1 x 100 in double precision is just
// below 210, so a full bar at level 3 reads 209.
void HealthBarShrink::refreshNumber() {
    // A half-full bar with a maximum of 100 shows 50 at level 1 and 70 at level 2, where the
    // factor is 1.4.
    const float shown = barFill() * static_cast<float>(healthAmount);
    const int level = LevelUp::level;
    char buf[32];
    int len = 0;
    if (level < 2) {
        len = std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(shown));
        health = shown;
    } else {
        const double scaled = (level * 0.7) * static_cast<double>(shown);
        len = static_cast<int>(
            std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::trunc(scaled))).ptr -
            buf);
        health = static_cast<float>(scaled);
    }
    // At most a few characters: fits the label's inline buffer, so no allocation.
    if (engine::TextLabel* text = healthText.get())
        text->text.assign(buf, static_cast<size_t>(len));
}

void HealthBarShrink::onFrame() {
    refreshNumber();

    const float dt = world().time().deltaTime;
    damagedHealthShrinkTimer -= dt;
    // After a hit from full down to 0.7, the trailing bar waits 0.6 s and then needs about 0.3 s
    // to catch up. Its last step can end below the front bar by less than one frame's dt.
    if (damagedHealthShrinkTimer < 0)
        if (engine::Image* trailing = damagedBarImage.get())
            if (barFill() < trailing->fillAmount())
                trailing->setFillAmount(trailing->fillAmount() - dt);  // a whole bar per second

    // This test relies on refreshNumber having run earlier in the frame: health starts at 0, so
    // testing first would kill a player with a full bar. The flag is needed because health stays
    // at 0 on later frames.
    if (health <= 0 && !deathRan_) die();
}

void HealthBarShrink::die() {
    deathRan_ = true;
    if (PlayerState* hub = PlayerState::ps.get()) hub->EverthingDie();
    engine::GameObject* player = Player.get();
    // The effect takes its place from the character, so it is spawned before the character's
    // removal is requested.
    if (player && Death_Effect) world().spawn(Death_Effect.name, player->transform.position());
    if (engine::GameObject* panel = gameOver.get()) panel->setActive(true);
    GameOverSound::Isdo = true;
    if (player) world().remove(*player, 0.1f);
}

}  // namespace game
