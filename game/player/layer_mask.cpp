/*
 * Converts a layer mask between its bits and the layer names of the current world's project. load
 * turns one name or an array of names into bits and rejects anything else; dump writes the set
 * bits back as an array.
 */
#include "game/player/layer_mask.h"

#include <string>

#include "engine/core/world.h"

namespace engine {

namespace {

const Project* currentProject() {
    World* w = World::current();
    return w ? &w->project() : nullptr;
}

std::string layerList(const Project& p) {
    std::string out;
    for (size_t i = 0; i < p.layers.size(); ++i)
        out += std::string(i == 0 ? "" : ", ") + "\"" + p.layers[i] + "\"";
    return out;
}

}  // namespace

void FieldCodec<game::LayerMask>::load(const nlohmann::json& j, game::LayerMask& v,
                                       LoadContext& ctx) {
    if (!j.is_string() && !j.is_array())
        ctx.fail("expected a layer name or an array of layer names, got " + describeJson(j));
    const Project* project = currentProject();
    // project is not checked again below, so the code relies on fail not returning.
    if (!project) ctx.fail("layer names need a world to look them up in");
    uint32_t bits = 0;
    auto add = [&](const nlohmann::json& name) {
        if (!name.is_string()) ctx.fail("expected a layer name, got " + describeJson(name));
        int index = project->layerIndex(name.get_ref<const std::string&>());
        if (index < 0 || index >= Project::kMaxLayers)
            ctx.fail("unknown layer " + describeJson(name) + " (layers: " + layerList(*project) +
                     ")");
        // Layers 0 and 3 give 1 | 8 = 9. A repeated name sets the same bit again, and an empty
        // array leaves 0. The range check above keeps the shift within the mask.
        bits |= 1u << index;
    };
    if (j.is_string()) {
        add(j);
    } else {
        for (const auto& name : j) add(name);
    }
    v.bits = bits;
}

nlohmann::json FieldCodec<game::LayerMask>::dump(game::LayerMask v) {
    nlohmann::json out = nlohmann::json::array();
    const Project* project = currentProject();
    for (int i = 0; i < Project::kMaxLayers; ++i) {
        if (!((v.bits >> i) & 1u)) continue;
        // A bit that has no name to look up goes out as its layer number instead of being dropped.
        if (project && i < static_cast<int>(project->layers.size()))
            out.push_back(project->layers[i]);
        else
            out.push_back(i);
    }
    return out;
}

}  // namespace engine
