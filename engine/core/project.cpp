/*
 * Reads the project settings from JSON, checking each part before using it, and answers lookups of
 * scenes, layers and paths. A missing key keeps its default, while an unknown key or a wrong shape
 * throws. Layers are read before the collision pairs, because the pairs are resolved to indices
 * through the layer list.
 */
#include "engine/core/project.h"

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"

namespace engine {

Project Project::load(const std::filesystem::path& assetsDir) {
    Project p;
    p.assetsDir = assetsDir;
    std::filesystem::path file = assetsDir / "project.json";
    nlohmann::json j = readJsonFile(file);
    std::string f = displayPath(file);
    // Throws on every call, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& where, const std::string& what) -> void {
        throw ContentError(f + ": " + where + ": " + what);
    };
    if (!j.is_object()) fail("(top)", "expected an object");
    // Unknown keys are refused, so a misspelt one does not pass silently as a missing setting.
    for (auto& [key, value] : j.items())
        if (key != "scenes" && key != "layers" && key != "noCollision") fail(key, "unknown key");
    if (j.contains("scenes")) {
        if (!j["scenes"].is_array()) fail("scenes", "expected an array of scene names");
        p.scenes.clear();
        for (size_t i = 0; i < j["scenes"].size(); ++i) {
            if (!j["scenes"][i].is_string())
                fail("scenes[" + std::to_string(i) + "]", "expected a scene name");
            p.scenes.push_back(j["scenes"][i].get<std::string>());
        }
    }
    if (j.contains("layers")) {
        const auto& layers = j["layers"];
        // A layer is one bit of a 32-bit mask and one row of collides, hence the limit.
        if (!layers.is_array() || layers.size() > kMaxLayers)
            fail("layers", "expected an array of at most 32 layer names");
        p.layers.clear();
        for (size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i].is_string())
                fail("layers[" + std::to_string(i) + "]", "expected a layer name");
            p.layers.push_back(layers[i].get<std::string>());
        }
        // An empty list would leave no layer at all, so index 0 is filled again.
        if (p.layers.empty()) p.layers.push_back("Default");
    }
    if (j.contains("noCollision")) {
        const auto& pairs = j["noCollision"];
        if (!pairs.is_array()) fail("noCollision", "expected an array of [layer, layer] pairs");
        for (size_t i = 0; i < pairs.size(); ++i) {
            std::string where = "noCollision[" + std::to_string(i) + "]";
            const auto& pair = pairs[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                !pair[1].is_string())
                fail(where, "expected [layer, layer]");
            int a = p.layerIndex(pair[0].get<std::string>());
            int b = p.layerIndex(pair[1].get<std::string>());
            if (a < 0 || b < 0)
                fail(where, "unknown layer " + (a < 0 ? pair[0].dump() : pair[1].dump()));
            // Both rows are cleared to keep the matrix symmetric: for layers 1 and 3, row 1 loses
            // bit 3 and row 3 loses bit 1. A layer paired with itself stops colliding with its own
            // kind.
            p.collides[a] &= ~(1u << b);
            p.collides[b] &= ~(1u << a);
        }
    }
    return p;
}

int Project::sceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

int Project::layerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

// Unknown names are skipped without an error, so a mask of 0 can mean that none was found. Layers
// 0 and 2 give 1 | 4 = 5.
uint32_t Project::layerMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names) {
        int i = layerIndex(n);
        if (i >= 0) mask |= 1u << i;
    }
    return mask;
}

// Only builds the path; whether the file exists or the scene is in the build list is not checked.
std::filesystem::path Project::scenePath(std::string_view name) const {
    return assetsDir / "scenes" / (std::string(name) + ".json");
}

std::filesystem::path Project::templatePath(std::string_view name) const {
    return assetsDir / "templates" / (std::string(name) + ".json");
}

}  // namespace engine
