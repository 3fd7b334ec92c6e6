// The committed corpus of damaged files (tests/corpus/, one folder per reader), each fed
// to the reader that meets it in play: scenes, templates and demo scripts through a
// headless `game` run, saves through `savetool check`, sprites and sounds through the
// window's libraries. Each must be refused with exactly one line that names the file
// and says what tests/corpus/manifest.txt expects of it; the processes exit 2. Files
// that cannot be committed (a pipe, a folder where a file belongs) are made here.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/backend/sdl/sound_bank.h"
#include "engine/backend/sdl/sprite_library.h"
#include "engine/core/content_error.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(GAME_ASSETS_DIR).parent_path() / "tests" / "corpus";

// manifest.txt: "READER/FILE | words the message holds", '#' starts a comment line.
std::map<std::string, std::string> readManifest() {
    std::map<std::string, std::string> out;
    std::ifstream in(kCorpus / "manifest.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto bar = line.find(" | ");
        if (bar == std::string::npos) {
            ADD_FAILURE() << "manifest line without \" | \": " << line;
            continue;
        }
        std::string file = line.substr(0, bar);
        file.erase(file.find_last_not_of(' ') + 1);
        out[file] = line.substr(bar + 3);
    }
    return out;
}

::testing::AssertionResult oneLineNaming(const std::string& message, const fs::path& file,
                                         const std::string& says) {
    const std::string name = file.filename().string();
    if (message.find(name) == std::string::npos)
        return ::testing::AssertionFailure()
               << "the file " << name << " is not named in: " << message;
    if (message.find(says) == std::string::npos)
        return ::testing::AssertionFailure() << "no \"" << says << "\" in: " << message;
    if (message.find('\n') != std::string::npos)
        return ::testing::AssertionFailure() << "not one line: " << message;
    return ::testing::AssertionSuccess();
}

// The same for a process: exit 2 and one line on standard error.
::testing::AssertionResult refused(const testsupport::ProcessResult& r, const fs::path& file,
                                   const std::string& says) {
    auto lines = testsupport::refusedWithOneLine(r, says);
    if (!lines) return lines;
    std::string line = r.err;
    line.pop_back();
    return oneLineNaming(line, file, says);
}

template <class Read>
std::string messageOf(Read read) {
    try {
        read();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "(accepted)";
}

// An assets folder for the game runs: the shipped project and templates, the corpus
// scenes and templates beside them, a scene that places each corpus template, and a
// quiet scene for the demo scripts. Every scene is in the build list.
class CorpusAssets {
public:
    CorpusAssets() {
        const fs::path shipped(GAME_ASSETS_DIR);
        fs::create_directories(dir_.path() / "scenes");
        fs::copy(shipped / "templates", dir_.path() / "templates", fs::copy_options::recursive);
        for (const auto& e : fs::directory_iterator(kCorpus / "scenes"))
            fs::copy_file(e.path(), dir_.path() / "scenes" / e.path().filename());
        for (const auto& e : fs::directory_iterator(kCorpus / "templates")) {
            fs::copy_file(e.path(), dir_.path() / "templates" / e.path().filename());
            place(e.path().stem().string());
        }
        dir_.write("scenes/Quiet.json", R"({"objects": []})");
    }
    // Writes the scene place_NAME, which holds the template NAME alone.
    void place(const std::string& name) const {
        dir_.write("scenes/place_" + name + ".json",
                   R"({"objects": [{"template": ")" + name + R"("}]})");
    }
    fs::path scenePath(const std::string& name) const {
        return dir_.path() / "scenes" / (name + ".json");
    }
    fs::path templatePath(const std::string& name) const {
        return dir_.path() / "templates" / (name + ".json");
    }
    // Call once every scene file is in place.
    void writeProject() const {
        std::ifstream in(fs::path(GAME_ASSETS_DIR) / "project.json");
        auto project = nlohmann::json::parse(in, nullptr, true, true);
        project["scenes"] = nlohmann::json::array();
        for (const auto& e : fs::directory_iterator(dir_.path() / "scenes"))
            project["scenes"].push_back(e.path().stem().string());
        dir_.write("project.json", project.dump());
    }
    testsupport::ProcessResult play(const std::string& scene, const fs::path& input = {}) const {
        std::vector<std::string> args{"--headless", "--assets",   dir_.path().string(),
                                      "--scene",    scene,        "--frames",
                                      "1",          "--data-dir", data_.path().string()};
        if (!input.empty()) args.insert(args.end(), {"--input", input.string()});
        return testsupport::runProcess(GAME_BINARY, args);
    }

private:
    testsupport::TempDir dir_, data_;
};

// What meets a file of each corpus folder in play.
testsupport::ProcessResult playFile(const CorpusAssets& assets, const std::string& reader,
                                    const fs::path& file) {
    const std::string stem = file.stem().string();
    if (reader == "scenes") return assets.play(stem);
    if (reader == "templates") return assets.play("place_" + stem);
    if (reader == "demos") return assets.play("Quiet", file);
    return testsupport::runProcess(SAVETOOL_BINARY, {"check", file.string()});
}

std::string readFile(const std::string& reader, const fs::path& file) {
    if (reader == "sprites") return messageOf([&] { engine::SpriteLibrary::load(file); });
    engine::SoundBank bank(file.parent_path(), 48000);
    return messageOf([&] { bank.load(file); });
}

bool readInProcess(const std::string& reader) { return reader == "sprites" || reader == "sounds"; }

TEST(BadFiles, EveryCorpusFileIsRefusedInOneLineNamingTheFileAndThePlace) {
    const auto manifest = readManifest();
    CorpusAssets assets;
    // Non-regular files where a file belongs: a pipe would make a reader wait for a
    // writer, a folder would read as empty text.
    testsupport::TempDir odd;
    ASSERT_EQ(mkfifo(assets.scenePath("pipe_scene").c_str(), 0600), 0);
    fs::create_directories(assets.templatePath("folder_template"));
    assets.place("folder_template");
    assets.writeProject();
    ASSERT_EQ(mkfifo((odd.path() / "pipe_demo.txt").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((odd.path() / "pipe_save.fun").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((odd.path() / "pipe_sound.json").c_str(), 0600), 0);
    fs::create_directories(odd.path() / "folder_sprite.json");
    const std::string notRegular = "not a regular file";
    EXPECT_TRUE(refused(assets.play("pipe_scene"), assets.scenePath("pipe_scene"), notRegular));
    EXPECT_TRUE(refused(assets.play("place_folder_template"),
                        assets.templatePath("folder_template"), notRegular));
    EXPECT_TRUE(refused(assets.play("Quiet", odd.path() / "pipe_demo.txt"),
                        odd.path() / "pipe_demo.txt", notRegular));
    EXPECT_TRUE(refused(playFile(assets, "saves", odd.path() / "pipe_save.fun"),
                        odd.path() / "pipe_save.fun", notRegular));
    for (const char* file : {"folder_sprite.json", "pipe_sound.json"}) {
        const std::string reader = file[0] == 'f' ? "sprites" : "sounds";
        EXPECT_TRUE(
            oneLineNaming(readFile(reader, odd.path() / file), odd.path() / file, notRegular));
    }

    std::set<std::string> tried;
    for (const auto& folder : fs::directory_iterator(kCorpus)) {
        if (!folder.is_directory()) continue;
        const std::string reader = folder.path().filename().string();
        for (const auto& e : fs::directory_iterator(folder.path())) {
            const std::string key = reader + "/" + e.path().filename().string();
            tried.insert(key);
            auto says = manifest.find(key);
            if (says == manifest.end()) {
                ADD_FAILURE() << key << " is not in the manifest";
                continue;
            }
            SCOPED_TRACE(key);
            if (readInProcess(reader)) {
                EXPECT_TRUE(oneLineNaming(readFile(reader, e.path()), e.path(), says->second));
            } else {
                EXPECT_TRUE(refused(playFile(assets, reader, e.path()), e.path(), says->second));
            }
        }
    }
    for (const auto& [key, says] : manifest)
        EXPECT_TRUE(tried.count(key)) << "the manifest names " << key << ", which is not there";
}

}  // namespace
