#pragma once
// Builds object trees from scene and template files, detached from the world: the
// world takes them in only when the whole tree was built without an error, so a
// refused file leaves the current scene as it was.
//
// The object form (scenes list them under "objects"; a template file is one object):
//   { "name": "Player", "tag": "Player", "layer": "Player", "shown": true,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or z, "scale": [x, y, z],
//     "surviveLoads": false,
//     "components": [ { "type": "Movement", "enabled": true, "speed": 7 } ],
//     "children": [ ... ] }
// An object may instead name a template, { "template": "Coin", ... }: the template's
// tree with this object's keys laid over it and its components and children added.
// An instance sets fields of the template root's own components with
//   "overrides": { "Movement": { "joystick": "@Canvas/Joystick" } }
// (one component of each type named; references there are to the scene's objects);
// "Child/Path:Button" names a component of an object below the root.
// A scene may also draw its layout as a grid of characters (stage_grid.h), whose
// objects come before those of "objects".
// References: "@Root/Child" names an object of the same scene (of the same template,
// inside a template file; one that the template does not hold is the scene's, where
// the template is placed in a scene, so a shared HUD can name the scene's "@Player");
// "#Name" a template.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace engine {

class World;
class LoadContext;
class Component;
struct TypeInfo;
struct FieldInfo;

struct BuiltTree {
    std::vector<std::unique_ptr<GameObject>> objects;  // parents before children
    std::vector<GameObject*> roots;
};

class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world_(world) {}

    // These throw ContentError naming the file and the place in it.
    BuiltTree buildScene(std::string_view sceneName);
    BuiltTree buildSceneJson(const nlohmann::json& scene, const std::string& file);
    BuiltTree buildTemplate(std::string_view templateName);
    // The objects of a spawn: a copy of the template's prepared tree, which is built
    // from the file at the first spawn and kept for the world's life. The copy is what
    // buildTemplate would give (names, fields, references inside the template, order),
    // without reading the file's form again. Throws as buildTemplate does.
    BuiltTree copyTemplate(std::string_view templateName);
    // False only when there is no such file; a template that is there but broken throws.
    bool templateExists(std::string_view templateName);

private:
    // A template built once and never put in the world, with what its files set on
    // each component (in tree order: objects, then their components), which a spawn
    // copies.
    struct PreparedTemplate {
        struct PreparedComponent {
            const TypeInfo* type = nullptr;
            std::vector<const FieldInfo*> fieldsSet;  // once each, in the order first set
        };
        BuiltTree tree;
        std::vector<PreparedComponent> components;
    };
    const PreparedTemplate& prepared(std::string_view name);
    const nlohmann::json& templateJson(std::string_view name);
    const std::string& templateFile(std::string_view name);
    GameObject* buildObject(const nlohmann::json& j, const std::string& where, GameObject* parent,
                            BuiltTree& tree, LoadContext& ctx, int depth);
    // Sets the fields in `fields` (and "enabled") on c; `where` names it in messages.
    void loadFields(Component& c, const TypeInfo& info, const nlohmann::json& fields,
                    const std::string& where, LoadContext& ctx);
    // Refs that `roots` do not hold go to `outer` when there is one (a template placed
    // in a scene or another template), else they are refused.
    void resolveRefs(LoadContext& ctx, const std::vector<GameObject*>& roots,
                     LoadContext* outer = nullptr);
    // `depth` is how deep the placing object lies, so that the nesting limit counts
    // through every template on the way down.
    BuiltTree buildTemplate(std::string_view templateName, LoadContext* outer, int depth);

    World& world_;
    std::map<std::string, nlohmann::json, std::less<>> templates_;
    std::map<std::string, std::string, std::less<>> templateFiles_;  // as messages name them
    std::vector<std::string> templateStack_;  // guards against a template that holds itself
    std::map<std::string, PreparedTemplate, std::less<>> prepared_;
    // While a template is being prepared: every field loaded, with its component.
    std::vector<std::pair<const Component*, const FieldInfo*>>* fieldsLoaded_ = nullptr;
};

}  // namespace engine
