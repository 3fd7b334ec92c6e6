/*
 * Turns layer names from JSON into a bit mask by looking each up in the loading project, and
 * writes a mask back as an array of bit numbers.
 */
#include "engine/physics/layer_mask.h"

#include <string>

#include "engine/core/project.h"

namespace engine {

namespace {

std::string layerList(const Project& p) {
    std::string out;
    for (size_t i = 0; i < p.layers.size(); ++i)
        out += std::string(i == 0 ? "" : ", ") + "\"" + p.layers[i] + "\"";
    return out;
}

}  // namespace

void FieldCodec<LayerMask>::load(const nlohmann::json& j, LayerMask& v, LoadContext& ctx) {
    if (!j.is_string() && !j.is_array())
        ctx.fail("expected a layer name or an array of layer names, got " + describeJson(j));
    const Project* project = ctx.project;
    if (!project) ctx.fail("layer names need a project to look them up in");
    uint32_t bits = 0;
    auto add = [&](const nlohmann::json& name) {
        if (!name.is_string()) ctx.fail("expected a layer name, got " + describeJson(name));
        int index = project->layerIndex(name.get_ref<const std::string&>());
        if (index < 0 || index >= Project::kMaxLayers)
            ctx.fail("unknown layer " + describeJson(name) + " (layers: " + layerList(*project) +
                     ")");
        // Layers 0 and 3 give 1 + 8 = 9. A repeated name sets the same bit again, and an empty
        // array leaves 0.
        bits |= 1u << index;
    };
    if (j.is_string()) {
        add(j);
    } else {
        for (const auto& name : j) add(name);
    }
    // Bits gather in a local and reach the mask in one assignment, so the loaded names replace its
    // former layers rather than adding to them.
    v.bits = bits;
}

nlohmann::json FieldCodec<LayerMask>::dump(LayerMask v) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < Project::kMaxLayers; ++i)
        if ((v.bits >> i) & 1u) out.push_back(i);
    return out;
}

}  // namespace engine
