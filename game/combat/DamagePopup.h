#pragma once
// A floating number or short word in the world (damage, "Dodge", "+5"). It jumps up
// and to the right, swells for half a second, then shrinks, fades out after one
// second and removes itself about 1/3 s later. Newer popups draw over older ones.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text_label.h"

namespace game {

class DamagePopup : public engine::Component {
public:
    static constexpr float DISAPPEAR_TIMER_MAX = 1.0f;
    // The drawing order handed to the latest popup; only grows while the game runs.
    static inline int sortingOrder = 0;

    // The popup's text: the template's world text label (its own object first, then
    // its children, so that a template can scale the text down under a popup of
    // scale 1). Taken when the popup is created.
    engine::Ref<engine::TextLabel> textMesh;
    float disappearTimer = 0;  // seconds left before the fade starts
    engine::Color textColor;   // alpha falls during the fade
    engine::Vec3 moveVector;   // drift, units per second

    // Spawn the current hub's popup template (PlayerState::ps->pfDamagePopup) at
    // `position` with no rotation. nullptr, with an error line, when there is no hub
    // or its template cannot be spawned as a popup.
    static DamagePopup* Create(engine::Vec3 position, int damageAmount, bool isCriticalHit);
    static DamagePopup* No(engine::Vec3 position, std::string_view Amount, std::string_view color);

    // The damage in decimal: size 12 in "FF2B00" for a critical hit, else size 8 in
    // "FFC500".
    void Setup(int damageAmount, bool isCriticalHit);
    // The text as given, size 8, in `color`: "RRGGBB" or "RRGGBBAA" (digits after the
    // sixth, or the eighth, are not read). A colour shorter than six digits, or with
    // a non-digit among those read, is the caller's mistake: it is logged and the
    // popup is white.
    void SetupColor(std::string_view Amount, std::string_view color);

    void onCreated() override;
    void onFrame() override;

private:
    static DamagePopup* spawn(engine::Vec3 position);
    void begin(std::string_view text, float fontSize, engine::Color color);
};

}  // namespace game
