#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The pickups: coins, Omz, actichments, keys, books and pets.
void registerPickups(engine::TypeRegistry& r);
}  // namespace game
