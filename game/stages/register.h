#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The stage timer and experience.
void registerStages(engine::TypeRegistry& r);
}  // namespace game
