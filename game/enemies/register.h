#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The enemies subsystem: enemy movers, enemy guns and projectiles, hazards, spawners.
void registerEnemies(engine::TypeRegistry& r);
}  // namespace game
