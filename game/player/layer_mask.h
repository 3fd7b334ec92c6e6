#pragma once
// A set of physics layers, as the probes of the movers test against. Scene files name
// the layers of project.json: "groundLayer": ["Ground"] (or one name as a string).
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace game {

struct LayerMask {
    uint32_t bits = 0;  // bit n set for layer n
    bool operator==(const LayerMask&) const = default;
};

}  // namespace game

namespace engine {

// Layer names are looked up in the project of the world that loads the scene; an
// unknown name is refused with the list of layers there are.
template <>
struct FieldCodec<game::LayerMask> {
    static void load(const nlohmann::json& j, game::LayerMask& v, LoadContext& ctx);
    static nlohmann::json dump(game::LayerMask v);
};

}  // namespace engine
