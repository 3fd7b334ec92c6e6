#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The character's controller, animation and the smaller movers.
void registerPlayer(engine::TypeRegistry& r);
}  // namespace game
