// libFuzzer target for the scene loader (scripts/fuzz scene builds and runs it), on the
// game's own types and the shipped templates.
//
// An input is a scene's JSON text, then any number of templates, each after a line
// "=== Name" (Name of letters, digits and '_'), that stand in for the shipped template
// of that name, or add one, for this input only:
//
//   {"objects": [{"template": "Coin"}]}
//   === Coin
//   {"name": "Coin", "components": [{"type": "Spin"}]}
//
// A scene is either refused with exactly one error line, naming a file, or it loads
// and runs a few frames. Anything that escapes as an exception, crashes, or trips a
// sanitizer is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "game/class_values.h"
#include "game/game_types.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSceneName = "fuzz scene";
constexpr std::string_view kTemplateMark = "=== ";

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "scene loader promise broken: %s\n", what.c_str());
    std::abort();
}

struct Section {
    std::string name;  // empty for the scene
    std::string_view text;
};

bool isTemplateName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::vector<Section> split(std::string_view input) {
    std::vector<Section> sections{{}};
    size_t start = 0;
    size_t lineStart = 0;
    while (lineStart <= input.size()) {
        size_t end = input.find('\n', lineStart);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(lineStart, end - lineStart);
        if (line.substr(0, kTemplateMark.size()) == kTemplateMark &&
            isTemplateName(line.substr(kTemplateMark.size()))) {
            sections.back().text = input.substr(start, lineStart - start);
            sections.push_back({std::string(line.substr(kTemplateMark.size())), {}});
            start = std::min(end + 1, input.size());
        }
        lineStart = end + 1;
    }
    sections.back().text = input.substr(start);
    return sections;
}

// An assets folder of its own: the shipped project and, linked, the shipped templates.
struct FuzzAssets {
    fs::path root;
    fs::path shipped{GAME_ASSETS_DIR};
    engine::TypeRegistry registry;

    FuzzAssets() {
        std::string pattern = (fs::temp_directory_path() / "scene_fuzz.XXXXXX").string();
        if (!mkdtemp(pattern.data())) broken("no temporary folder");
        root = pattern;
        fs::create_directories(root / "templates");
        fs::copy_file(shipped / "project.json", root / "project.json");
        for (const auto& entry : fs::directory_iterator(shipped / "templates"))
            fs::create_symlink(entry.path(), root / "templates" / entry.path().filename());
        engine::registerEngineTypes(registry);
        game::registerGameTypes(registry);
        engine::Log::setSink({});
    }
    fs::path templatePath(const std::string& name) const {
        return root / "templates" / (name + ".json");
    }
    void writeTemplate(const Section& s) const {
        fs::remove(templatePath(s.name));
        std::ofstream(templatePath(s.name), std::ios::binary)
            .write(s.text.data(), static_cast<std::streamsize>(s.text.size()));
    }
    void restoreTemplate(const std::string& name) const {
        fs::remove(templatePath(name));
        const fs::path original = shipped / "templates" / (name + ".json");
        if (fs::exists(original)) fs::create_symlink(original, templatePath(name));
    }
};

FuzzAssets& assets() {
    static FuzzAssets a;
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzAssets& a = assets();
    const auto sections = split(std::string_view(reinterpret_cast<const char*>(data), size));
    for (size_t i = 1; i < sections.size(); ++i) a.writeTemplate(sections[i]);

    game::resetClassValues();
    engine::Random::clearQueue();
    engine::Random::seed(1);
    engine::Log::clear();
    {
        engine::World world(a.registry, engine::Project::load(a.root));
        if (world.loadSceneText(sections[0].text, kSceneName)) {
            for (int i = 0; i < 3; ++i) world.step(1.0f / 60.0f);
        } else {
            int errorLines = 0;
            for (const auto& line : engine::Log::lines()) errorLines += line.error ? 1 : 0;
            if (errorLines != 1)
                broken("a refused scene logged " + std::to_string(errorLines) + " error lines");
            if (world.lastError().find('\n') != std::string::npos)
                broken("error of more than one line: " + world.lastError());
            if (world.lastError().find(".json") == std::string::npos &&
                world.lastError().find(kSceneName) == std::string::npos)
                broken("error names no file: " + world.lastError());
        }
    }
    for (size_t i = 1; i < sections.size(); ++i) a.restoreTemplate(sections[i].name);
    return 0;
}
