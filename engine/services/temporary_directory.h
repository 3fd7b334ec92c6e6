#pragma once
// A fresh folder under the system's temporary directory, removed with everything in
// it when the object goes: where timedemos, replays and tests keep their files, never
// in the player's own data directory.
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class TemporaryDirectory {
public:
    explicit TemporaryDirectory(std::string_view prefix = "platformer-") {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                (std::string(prefix) + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TemporaryDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
