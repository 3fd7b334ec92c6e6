#pragma once
// The player's level and experience. Each level needs 40 more experience than the
// one before (50 at level 0); a level-up empties the bar (any surplus is lost) and
// heals the player fully. From level 20 the label reads "MAX" and the bar stays
// full, while levels still rise.
//
// It starts before the hub (see register_stages.cpp): its start sets level 0 and
// 50 needed, and the hub's load then puts the saved values in their place. The bar
// follows the registers only from 0.3 s after the start, and no level-up happens
// before then.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/particle_effect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace game {

class LevelUp : public engine::Component {
public:
    static inline int level = 0;
    static inline int experience = 0;
    static inline int experienceNeededToLevelUp = 0;

    engine::Ref<engine::Slider> levelUpBar;
    engine::Ref<engine::TextLabel> currentLevel;
    engine::Ref<engine::ParticleEffect> levelUpEffect;
    bool experienceOn = false;  // the bar follows experience from 0.3 s after the start

    void onStart() override;
    void onFixedStep() override;

private:
    engine::Routine FillBar();
    void levelUp();
    void showLevel();
};

}  // namespace game
