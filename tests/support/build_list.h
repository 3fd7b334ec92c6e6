#pragma once
// The scenes of the build list in assets/project.json, for tests run over every one.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::vector<std::string> buildList() {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/project.json");
    auto j = nlohmann::json::parse(in, nullptr, true, true);
    return j.at("scenes").get<std::vector<std::string>>();
}

}  // namespace testsupport
