#pragma once
// The game's component types, subsystem by subsystem. The app and the test
// fixtures call this once, after engine::registerEngineTypes.
namespace engine {
class TypeRegistry;
}

namespace game {
void registerGameTypes(engine::TypeRegistry& r);
}  // namespace game
