/*
 * Turns the static EnemyHit flag into a count and a label. The flag is cleared as soon as it is
 * seen, so a hit that lands later sets it again for the next frame.
 */
#include "game/combat/HitCounter.h"

#include <charconv>

#include "engine/core/object.h"

namespace game {

void HitCounter::onCreated() {
    anim = gameObject().getComponent<engine::Animator>();
    text = gameObject().getComponent<engine::TextLabel>();
    meshRenderer = text;
    baseLocalPosition = transform().localPosition();
    if (engine::TextLabel* label = meshRenderer.get()) label->setEnabled(false);
}

// Resets only the count: the label keeps its old text until the next hit, which shows "X1".
void HitCounter::hit0() { hitCount = 0; }

void HitCounter::onFrame() {
    if (!EnemyHit) return;
    EnemyHit = false;
    ++hitCount;
    // "X" and at most 11 characters: fits the string's inline buffer, so a hit
    // allocates nothing.
    char buf[16] = "X";
    auto end = std::to_chars(buf + 1, buf + sizeof buf, hitCount).ptr;
    if (engine::TextLabel* label = text.get()) label->text.assign(buf, end);
    if (engine::TextLabel* label = meshRenderer.get()) label->setEnabled(true);
    if (engine::Animator* a = anim.get()) a->setTrigger("Scale");
}

}  // namespace game
