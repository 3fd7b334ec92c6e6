#pragma once
// A hidden platform's lamp socket: light ("light") falling on it shows the platform,
// which goes again when the light leaves.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class ShowByLight : public engine::Component {
public:
    engine::Ref<engine::GameObject> ShowPlatform;

    void onOverlapBegin(engine::Area& other) override;
    void onOverlapEnd(engine::Area& other) override;
};

}  // namespace game
