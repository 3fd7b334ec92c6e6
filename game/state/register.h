#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The hub and the counter displays.
void registerState(engine::TypeRegistry& r);
}  // namespace game
