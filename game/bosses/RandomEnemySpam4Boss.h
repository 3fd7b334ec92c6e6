#pragma once
// The emoji boss's arena spawner. Like the plain one at a bar of 7000 or more (every
// 1.2 s); below it, while the bar reads 1 or more, every drop also puts the boss, three
// enemies and three boxes in their second-phase pictures and sets the rate to 0.8 s
// for good; with a bar below 1 it drops nothing, and at 0 or less it shows the boss's
// died picture.
#include <string>

#include "game/bosses/ArenaSpawner.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class RandomEnemySpam4Boss : public ArenaSpawner {
public:
    static constexpr float kSecondPhaseRate = 0.8f;  // seconds

    RandomEnemySpam4Boss() { spawmRate = 1.2f; }

    float X1 = 0, X2 = 0;  // the span, world x
    engine::Ref<engine::SpriteRenderer> boss;
    engine::Ref<engine::SpriteRenderer> Emoij_Enemy1, Emoij_Enemy2, Emoij_Enemy3;
    engine::Ref<engine::SpriteRenderer> box1, box2, box3;
    std::string boss_sprite, boss_Died, Emoij_Enemy_sprite, Emoij_box_sprite;

protected:
    float left() const override { return X1; }
    float right() const override { return X2; }
    void drop(float v) override;
};

}  // namespace game
