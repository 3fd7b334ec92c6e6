#pragma once
// On a loadout screen's item: shows `cover` (a lock over the item) while the item's
// unlock register is false, and hides it once it is true. The register is named in
// full, as --dump-registers names it ("ShotChoose.IsUnlockNova").
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
struct ClassValueInfo;
}

namespace game {

class LockedCover : public engine::Component {
public:
    std::string unlockedBy;
    engine::Ref<engine::GameObject> cover;

    void onStart() override;
    void onFrame() override;

private:
    const engine::ClassValueInfo* flag_ = nullptr;  // a bool register of the table, found at start
};

}  // namespace game
