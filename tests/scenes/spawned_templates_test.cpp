// A spawn copies its template's prepared objects instead of building them from the file
// again: for every shipped template the copy is what a fresh build gives, field for
// field, and its references name its own objects, never the prepared ones.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

class SpawnedTemplates : public testsupport::GameFixture {
protected:
    // Every object of the tree, put under a holder of this name first, so that a
    // reference into this tree reads "@Holder/Root/..." and one into another tree
    // does not.
    nlohmann::json describe(engine::BuiltTree& tree, const std::string& holderName) {
        holders.push_back(std::make_unique<engine::GameObject>(*world, holderName));
        tree.roots.front()->setParent(holders.back().get(), false);
        nlohmann::json out = nlohmann::json::array();
        for (const auto& o : tree.objects) {
            const auto& t = o->transform;
            nlohmann::json object = {
                {"path", o->path()},
                {"tag", o->tag},
                {"layer", o->layer},
                {"shown", o->activeSelf()},
                {"surviveLoads", o->surviveLoads()},
                {"pose",
                 {t.localPosition().x, t.localPosition().y, t.localPosition().z,
                  t.localRotation().x, t.localRotation().y, t.localRotation().z,
                  t.localRotation().w, t.localScale().x, t.localScale().y, t.localScale().z}},
                {"children", o->children().size()}};
            for (const auto& c : o->components()) {
                nlohmann::json fields = {{"type", c->typeName()}, {"enabled", c->enabled()}};
                for (const engine::FieldInfo& f : registry.find(c->typeName())->fields)
                    fields[f.name] = f.dump(*c);
                object["components"].push_back(fields);
            }
            out.push_back(object);
        }
        // The holder's name stands for either holder.
        std::string text = out.dump();
        for (size_t at = 0; (at = text.find(holderName, at)) != std::string::npos;)
            text.replace(at, holderName.size(), "Holder");
        return nlohmann::json::parse(text);
    }

    std::vector<std::unique_ptr<engine::GameObject>> holders;
};

TEST_F(SpawnedTemplates, ACopyIsWhatAFreshBuildOfTheTemplateGives) {
    makeShippedWorld();
    engine::SceneBuilder builder(*world);
    int compared = 0;
    for (const auto& file : fs::directory_iterator(fs::path(GAME_ASSETS_DIR) / "templates")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        engine::BuiltTree built;
        try {
            built = builder.buildTemplate(name);
        } catch (const engine::ContentError& e) {
            // A template that names the scene's objects cannot be spawned on its own:
            // the copy is refused with the same message.
            try {
                builder.copyTemplate(name);
                ADD_FAILURE() << "the copy was not refused: " << e.what();
            } catch (const engine::ContentError& copyError) {
                EXPECT_STREQ(copyError.what(), e.what());
            }
            continue;
        }
        engine::BuiltTree first = builder.copyTemplate(name);
        engine::BuiltTree second = builder.copyTemplate(name);
        const nlohmann::json expected = describe(built, "BuiltHolder");
        EXPECT_EQ(describe(first, "FirstCopyHolder"), expected);
        EXPECT_EQ(describe(second, "SecondCopyHolder"), expected);
        ++compared;
    }
    EXPECT_GT(compared, 100);  // the shots, effects, enemies and pickups among them
}

}  // namespace
