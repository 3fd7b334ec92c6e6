#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The shop (boxes, exchanges, packs), the collection milestones, the adverts and the
// extra-time button.
void registerShop(engine::TypeRegistry& r);
}  // namespace game
