#pragma once
// A set of physics layers, as queries take them (bit n for layer n). Scene files name
// the layers of project.json: "groundLayer": ["Ground"] (or one name as a string).
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace engine {

struct LayerMask {
    uint32_t bits = 0;  // bit n set for layer n
    bool operator==(const LayerMask&) const = default;
};

// Layer names are looked up in the project of the scene being loaded; an unknown name
// is refused with the list of layers there are. Dumped as layer indices.
template <>
struct FieldCodec<LayerMask> {
    static void load(const nlohmann::json& j, LayerMask& v, LoadContext& ctx);
    static nlohmann::json dump(LayerMask v);
};

}  // namespace engine
