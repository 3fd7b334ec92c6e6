#pragma once
// The project settings of assets/project.json: the build list of scenes and the
// physics layers with their collision matrix.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Project {
    static constexpr int kMaxLayers = 32;

    std::filesystem::path assetsDir;
    std::vector<std::string> scenes;             // the build list, in build-index order
    std::vector<std::string> layers{"Default"};  // layer index = position
    // collides[a] has bit b set when layers a and b collide (default: all collide).
    std::array<uint32_t, kMaxLayers> collides;

    Project() { collides.fill(0xFFFFFFFFu); }

    // Reads assetsDir/project.json. Throws ContentError naming the file and place.
    static Project load(const std::filesystem::path& assetsDir);

    int sceneIndex(std::string_view name) const;  // -1 if not in the build list
    int layerIndex(std::string_view name) const;  // -1 if unknown
    uint32_t layerMask(std::initializer_list<std::string_view> names) const;

    std::filesystem::path scenePath(std::string_view name) const;
    std::filesystem::path templatePath(std::string_view name) const;
};

}  // namespace engine
