#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// Menus, dialogue and sound cues.
void registerUi(engine::TypeRegistry& r);
}  // namespace game
