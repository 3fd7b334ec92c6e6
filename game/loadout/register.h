#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// The loadout: the shot, character and card screens, the stage's body and cards, the
// card bonuses.
void registerLoadout(engine::TypeRegistry& r);
}  // namespace game
