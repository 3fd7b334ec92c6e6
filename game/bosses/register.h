#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The bosses: their hit points and the card modifiers against them.
void registerBosses(engine::TypeRegistry& r);
}  // namespace game
