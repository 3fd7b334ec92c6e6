#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The combat subsystem: the weapon and its shots, popups, enemy damage, the hit counter.
void registerCombat(engine::TypeRegistry& r);
}  // namespace game
