#pragma once
// A temporary directory for a test, with a way to write files into it.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/temporary_directory.h"

namespace testsupport {

class TempDir : public engine::TemporaryDirectory {
public:
    TempDir() : TemporaryDirectory("platformer-test-") {}

    // Writes a file below the directory, making folders as needed.
    std::filesystem::path write(const std::string& relative, std::string_view text) const {
        auto p = path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

}  // namespace testsupport
