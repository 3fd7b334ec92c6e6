#pragma once
// A rain of explosions, each announced on its spot by a warning marker first:
// either 50 at random points of the rectangle [RandX1, RandX2] x [RandY1, RandY2], one
// a second, or, with RespForPlayer, 20 where the character stands, one every half
// second (the explosion goes where the character was when its marker appeared). The
// i-th marker and explosion are both named "explosion" followed by i.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace game {

class UndeadSquarRespawm : public engine::Component {
public:
    static constexpr int kRectangleCount = 50, kAimedCount = 20;
    static constexpr float kRectangleWarning = 1, kAimedWarning = 0.5f;  // seconds

    engine::TemplateRef PointOfShow;       // the warning marker
    engine::TemplateRef ExplosionRespawm;  // the explosion
    float RandX1 = 0, RandX2 = 0, RandY1 = 0, RandY2 = 0;
    float RandX = 0, RandY = 0;
    engine::Vec2 Where2Spawn;
    bool RespForPlayer = false;
    engine::Ref<engine::GameObject> Player;
    engine::Vec2 PlayerPosition;

    void onStart() override;

private:
    engine::Routine Respawm();
    engine::Routine RespawmForPlayer();
    void place(const engine::TemplateRef& what, engine::Vec2 at, int i);
};

}  // namespace game
