#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The adverts and the extra-time button.
void registerShop(engine::TypeRegistry& r);
}  // namespace game
