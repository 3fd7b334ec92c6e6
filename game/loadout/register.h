#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The loadout: the shots, characters and cards that are unlocked and equipped.
void registerLoadout(engine::TypeRegistry& r);
}  // namespace game
