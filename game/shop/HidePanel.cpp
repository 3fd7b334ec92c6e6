/*
 * Deactivates the object this component sits on when asked.
 */
#include "game/shop/HidePanel.h"

#include "engine/core/object.h"

namespace game {

void HidePanel::Hide() { gameObject().setActive(false); }

}  // namespace game
