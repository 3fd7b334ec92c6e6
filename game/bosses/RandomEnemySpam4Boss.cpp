/*
 * Maps the bar's value to a drop from one of the pools, the second-phase look or the died picture.
 */
#include "game/bosses/RandomEnemySpam4Boss.h"

#include "engine/gfx/sprite_renderer.h"

namespace game {

namespace {

void setSprite(const engine::Ref<engine::SpriteRenderer>& r, const std::string& sprite) {
    if (engine::SpriteRenderer* renderer = r.get()) renderer->sprite = sprite;
}

}  // namespace

void RandomEnemySpam4Boss::drop(float v) {
    if (v >= kSecondPoolBelow) {
        spawnFirstPool();
    } else if (v >= 1) {
        setSprite(boss, boss_sprite);
        for (auto* e : {&Emoij_Enemy1, &Emoij_Enemy2, &Emoij_Enemy3})
            setSprite(*e, Emoij_Enemy_sprite);
        for (auto* b : {&box1, &box2, &box3}) setSprite(*b, Emoij_box_sprite);
        // onFrame() has already set the next drop with the old rate, so the first gap of this
        // phase is still the old one.
        spawmRate = kSecondPhaseRate;
        spawnSecondPool();
    } else if (v <= 0) {
        // A bar between 0 and 1, such as 0.5, matches no branch and changes nothing.
        setSprite(boss, boss_Died);
    }
}

}  // namespace game
