#pragma once
// The plain arena spawner: first pool at a bar of 7000 or more, second pool below,
// also once the boss is gone (a bar at 0 or less).
#include "game/bosses/ArenaSpawner.h"

namespace game {

class Boss2spawmEnmey : public ArenaSpawner {
public:
    float Startpoint = 0, endpoint = 0;  // the span, world x

protected:
    float left() const override { return Startpoint; }
    float right() const override { return endpoint; }
    void drop(float v) override;
};

}  // namespace game
