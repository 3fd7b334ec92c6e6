/*
 * Checks loading scenes and templates from JSON: switching scenes at once, at the end of a frame
 * or in the background, resolving references, overriding fields of template instances, and
 * refusing bad input. The fixture writes two scenes and two templates and registers Holder, whose
 * fields cover the kinds of value under test. Tests load a scene, inspect the resulting objects,
 * and for failures read the logged errors and confirm that the old scene is still in place.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class Holder : public engine::Component {
public:
    float speed = 1;
    engine::Ref<engine::GameObject> target;
    // The JSON names an object here, and the loader picks the component of the field's type on it.
    engine::Ref<Holder> peer;
    engine::TemplateRef prefab;
    std::vector<engine::Ref<engine::GameObject>> group;
};

class Scenes : public testsupport::WorldFixture {
protected:
    Scenes() {
        registry.add<Holder>("Holder")
            .field("speed", &Holder::speed)
            .field("target", &Holder::target)
            .field("peer", &Holder::peer)
            .field("prefab", &Holder::prefab)
            .field("group", &Holder::group);
        // Positions in these lists matter: First has build index 0 and Second 1, and the layer
        // "Player" becomes number 1.
        setProject(R"({"scenes": ["First", "Second"], "layers": ["Default", "Player"]})");
        writeScene("First",
                   R"({"objects": [{"name": "One"}, {"name": "Keep", "surviveLoads": true}]})");
        writeScene("Second", R"({"objects": [{"name": "Two", "layer": "Player"}]})");
        writeTemplate("Coin", R"({"name": "Coin", "tag": "coin"})");
        // The target is written with the template's own root name, which must still resolve when
        // an instance is renamed.
        writeTemplate("Hero", R"({"name": "Hero", "components": [
            {"type": "Holder", "speed": 7, "target": "@Hero/Hand"}],
            "children": [{"name": "Hand", "components": [{"type": "Holder"}]}]})");
        makeWorld();
    }
};

TEST_F(Scenes, LoadByNameAndBuildIndexKeepingSurvivors) {
    ASSERT_TRUE(world->loadSceneNow("First"));
    EXPECT_EQ(world->sceneBuildIndex(), 0);
    // Only requests the change, unlike loadSceneNow above, which replaces the scene before it
    // returns.
    ASSERT_TRUE(world->loadScene(1));
    EXPECT_NE(world->find("One"), nullptr);  // replaced at the end of the frame
    frames(1);
    EXPECT_EQ(world->sceneName(), "Second");
    EXPECT_EQ(world->find("One"), nullptr);
    // Keep came from First, but its surviveLoads flag carries it over into Second.
    EXPECT_NE(world->find("Keep"), nullptr);
    EXPECT_EQ(object("Two").layer, 1);
}

TEST_F(Scenes, BackgroundLoadRisesToPointNineThenReplaces) {
    ASSERT_TRUE(world->loadSceneNow("First"));
    auto load = world->loadSceneInBackground("Second");
    std::vector<float> progress;
    // The limit of 10 frames stops the loop if the load never finishes.
    while (!load->done && progress.size() < 10) {
        frames(1);
        progress.push_back(load->progress);
    }
    // Progress rises by 0.3 a frame to 0.9. The fourth frame replaces the scene and sets done,
    // while progress stays at 0.9.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f}));
    EXPECT_EQ(world->sceneName(), "Second");
    EXPECT_NE(world->find("Two"), nullptr);
}

TEST_F(Scenes, ReferencesToObjectsComponentsAndTemplates) {
    loadInline(R"({"objects": [
        {"name": "A", "components": [{"type": "Holder", "speed": 2.5, "target": "@B/C",
                                      "peer": "@B", "prefab": "#Coin", "group": ["@A", "@B/C"]}]},
        {"name": "B", "components": [{"type": "Holder"}], "children": [{"name": "C"}]}]})");
    auto& h = *object("A").getComponent<Holder>();
    EXPECT_EQ(h.speed, 2.5f);
    EXPECT_EQ(h.target.get(), &object("B/C"));
    // "@B" gives the Holder on B for this field, whereas in an object field the same form gives
    // the object itself.
    EXPECT_EQ(h.peer.get(), object("B").getComponent<Holder>());
    EXPECT_EQ(h.prefab.name, "Coin");
    ASSERT_EQ(h.group.size(), 2u);
    EXPECT_EQ(h.group[1].get(), &object("B/C"));
    ASSERT_NE(world->spawn(h.prefab.name, {1, 2, 0}), nullptr);
    EXPECT_NE(world->findWithTag("coin"), nullptr);
}

TEST_F(Scenes, ObjectsCanBeTemplateInstances) {
    loadInline(R"({"objects": [{"template": "Coin", "name": "Coin7", "position": [4, 1]}]})");
    // The instance changes the name and position but keeps the template's tag.
    EXPECT_EQ(object("Coin7").tag, "coin");
    // The file gives only two numbers, so z becomes 0.
    EXPECT_EQ(object("Coin7").transform.position(), (engine::Vec3{4, 1, 0}));
}

// An instance changes only the fields it names, and its references are to the scene.
TEST_F(Scenes, TemplateInstancesOverrideFieldsOfTheirComponents) {
    // An override key is a component type for the template's root, or "path:type" for an object
    // below it, as in "Hand:Holder".
    loadInline(R"({"objects": [
        {"name": "Stick", "components": [{"type": "Holder"}]},
        {"template": "Hero", "name": "Fast", "overrides": {"Holder": {"speed": 9, "peer": "@Stick"},
                                                           "Hand:Holder": {"peer": "@Stick"}}},
        {"template": "Hero", "name": "Plain"}]})");
    const auto& fast = *object("Fast").getComponent<Holder>();
    const auto& plain = *object("Plain").getComponent<Holder>();
    EXPECT_EQ(fast.speed, 9);
    // Plain comes from the same template after Fast was changed, so overrides must not leak into
    // the template.
    EXPECT_EQ(plain.speed, 7);
    EXPECT_EQ(fast.peer.get(), object("Stick").getComponent<Holder>());
    EXPECT_EQ(plain.peer.get(), nullptr);
    EXPECT_EQ(fast.target.get(), &object("Fast/Hand")) << "the template's own reference stays";
    // Each instance refers to its own Hand, not to one shared between them.
    EXPECT_EQ(plain.target.get(), &object("Plain/Hand"));
    EXPECT_EQ(object("Fast").components().size(), 1u) << "laid over, not added";
    EXPECT_EQ(object("Fast/Hand").getComponent<Holder>()->peer.get(), fast.peer.get());
    EXPECT_EQ(object("Plain/Hand").getComponent<Holder>()->peer.get(), nullptr);

    // With no name given, the instance keeps the template's name, Hero.
    loadInline(
        R"({"objects": [{"template": "Hero", "overrides": {"Hand:Holder": {"speed": 3}}}]})");
    EXPECT_EQ(object("Hero/Hand").getComponent<Holder>()->speed, 3) << "inside the template";
    EXPECT_EQ(object("Hero").getComponent<Holder>()->speed, 7);
}

// A shared part of many scenes (a HUD) names the scene's objects that it does not hold
// itself; spawned on its own, such a reference is refused.
TEST_F(Scenes, ATemplateInASceneReachesTheScenesObjectsItDoesNotHold) {
    writeTemplate("Hud", R"({"name": "Hud", "children": [
        {"name": "Bar", "components": [{"type": "Holder", "target": "@Player", "group": ["@Hud/Bar"]}]}]})");
    loadInline(R"({"objects": [{"name": "Player"}, {"template": "Hud"}]})");
    const auto& bar = *object("Hud/Bar").getComponent<Holder>();
    // The template has no Player, so the name is looked up among the scene's objects.
    EXPECT_EQ(bar.target.get(), &object("Player"));
    ASSERT_EQ(bar.group.size(), 1u);
    EXPECT_EQ(bar.group[0].get(), &object("Hud/Bar")) << "its own objects first";
    // Refused although a Player is live in the world: a lone spawn resolves names only within its
    // template.
    EXPECT_EQ(world->spawn("Hud", {}), nullptr);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("no object \"Player\" to refer to"), std::string::npos)
        << errors()[0];

    // The same template now fails in a scene without a Player, and the load reports failure.
    EXPECT_FALSE(world->loadSceneText(R"({"objects": [{"template": "Hud"}]})", "Stage.json"));
    EXPECT_NE(world->lastError().find("Stage.json: "), std::string::npos) << world->lastError();
    // The message names the scene being loaded as well as the file and field inside the template
    // where the reference stands.
    EXPECT_NE(world->lastError().find("templates/Hud.json: children[0].components[0].target"),
              std::string::npos)
        << world->lastError();
}

TEST_F(Scenes, ASpawnTakesTheRotationGivenOrKeepsTheTemplatesOwn) {
    writeTemplate("Tilted", R"({"name": "Tilted", "rotation": 30})");
    makeWorld();
    loadInline(R"({"objects": []})");
    // The given rotation replaces the template's 30 degrees instead of adding to it, so the result
    // is 90 and not 120.
    engine::GameObject* given = world->spawn("Tilted", {1, 2}, engine::Quat::euler(0, 0, 90));
    engine::GameObject* own = world->spawnWithOwnRotation("Tilted", {3, 4});
    ASSERT_TRUE(given && own);
    EXPECT_NEAR(given->transform.eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(own->transform.eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(own->transform.position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(world->spawnWithOwnRotation("Missing", {0, 0}), nullptr);
}

TEST_F(Scenes, BadFilesAreRefusedWithOneLineNamingThePlaceAndTheSceneStays) {
    ASSERT_TRUE(world->loadSceneNow("First"));
    // Places count from zero, so objects[1].components[1] is the second component of the second
    // object. In the first case, column 27 is the closing brace after the trailing comma. The
    // "Coin:Holder" case shows that a template's root cannot be addressed by its own name, only by
    // the bare type.
    struct Case {
        const char* json;
        const char* message;  // the line ends with this
    } cases[] = {
        {R"({"objects": [{"name": "X",}]})",
         "parse error at line 1, column 27: syntax error while parsing object key - unexpected "
         "'}'; expected string literal"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
         ": objects[0].components[0]: unknown component type \"Nope\""},
        {R"({"objects": [{}, {"components": [{"type": "Holder"}, {"type": "Holder", "sped": 1}]}]})",
         ": objects[1].components[1]: Holder has no field \"sped\""},
        {R"({"objects": [{"components": [{"type": "Holder", "speed": "fast"}]}]})",
         ": objects[0].components[0].speed: expected a number, got \"fast\""},
        {R"({"objects": [{"components": [{"type": "Holder", "target": "@Ghost"}]}]})",
         ": objects[0].components[0].target: no object \"Ghost\" to refer to"},
        {R"({"objects": [{"name": "P"}, {"components": [{"type": "Holder", "peer": "@P"}]}]})",
         ": objects[1].components[0].peer: \"@P\": the object has no component of the field's "
         "type"},
        {R"({"objects": [{"components": [{"type": "Holder", "prefab": "#Gone"}]}]})",
         ": objects[0].components[0].prefab: no template \"Gone\""},
        {R"({"objects": [{"name": "X", "children": [{"postion": [1, 2]}]}]})",
         ": objects[0].children[0]: unknown key \"postion\""},
        {R"({"objects": [{"layer": "Water"}]})",
         ": objects[0].layer: unknown layer \"Water\" (see project.json)"},
        {R"({"objects": [{"template": "Hero", "overrides": {"Holder": {"sped": 1}}}]})",
         ": objects[0].overrides.Holder: Holder has no field \"sped\""},
        {R"({"objects": [{"template": "Coin", "overrides": {"Holder": {"speed": 1}}}]})",
         ": objects[0].overrides.Holder: the template's root has no Holder to override"},
        {R"({"objects": [{"template": "Hero", "overrides": {"Foot:Holder": {"speed": 1}}}]})",
         ": objects[0].overrides.Foot:Holder: the template has no object \"Foot\" to override"},
        {R"({"objects": [{"template": "Coin", "overrides": {"Coin:Holder": {"speed": 1}}}]})",
         ": objects[0].overrides.Coin:Holder: the template has no object \"Coin\" to override"},
        {R"({"objects": [{"template": "Hero", "overrides": {"Holder": {"type": "Holder"}}}]})",
         ": objects[0].overrides.Holder: expected an object of Holder's fields"},
        {R"({"objects": [{"name": "X", "overrides": {"Holder": {"speed": 1}}}]})",
         ": objects[0].overrides: only a template instance has overrides"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, since exactly one error is expected from each.
        engine::Log::clear();
        writeScene("Bad", c.json);
        // Bad must be in the build list; otherwise it would be refused as an unknown name before
        // its content mattered.
        setProject(R"({"scenes": ["First", "Second", "Bad"], "layers": ["Default", "Player"]})");
        auto p = engine::Project::load(assets.path());
        // Each case gets its own world, built from the project just loaded, so nothing carries
        // over from the previous case.
        engine::World w(registry, p);
        ASSERT_TRUE(w.loadSceneNow("First"));
        // The bad content is found during the call itself, not when the scene would be replaced.
        EXPECT_FALSE(w.loadScene("Bad"));
        // Scenes are replaced at the end of a frame, so a step is needed to show that no change
        // was left pending.
        w.step(kFrame);
        EXPECT_EQ(w.sceneName(), "First");
        EXPECT_NE(w.find("One"), nullptr);
        ASSERT_EQ(errors().size(), 1u) << c.json;
        // Only the end is compared, because the line begins with the path of the file.
        EXPECT_TRUE(errors()[0].ends_with(c.message)) << errors()[0];
        EXPECT_NE(errors()[0].find("scenes/Bad.json"), std::string::npos) << errors()[0];
    }
}

TEST_F(Scenes, UnknownSceneNameOrIndexIsRefused) {
    ASSERT_TRUE(world->loadSceneNow("First"));
    EXPECT_FALSE(world->loadScene("Nowhere"));
    EXPECT_FALSE(world->loadScene(7));
    auto load = world->loadSceneInBackground("Nowhere");
    // A refused background load still returns a handle, with the failure marked on it at once.
    EXPECT_TRUE(load->failed);
    // Gives a wrongly accepted request time to take effect before the scene is checked.
    frames(2);
    EXPECT_EQ(world->sceneName(), "First");
    // One error for each of the three requests, in the order they were made.
    ASSERT_EQ(errors().size(), 3u);
    EXPECT_TRUE(errors()[0].starts_with("unknown scene \"Nowhere\"")) << errors()[0];
    EXPECT_EQ(errors()[1], "scene build index 7 is not in the build list (2 scenes)");
}

}  // namespace
