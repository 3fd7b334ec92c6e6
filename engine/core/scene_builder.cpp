/*
 * Builds detached object trees from JSON, stopping at the first error. Each object goes through
 * buildObject, which recurses into children and, where a template is named, into buildTemplate
 * with a LoadContext of its own. References met while fields load wait in that context until
 * resolveRefs binds them, once the whole tree stands. A spawn takes another way: prepared() builds
 * the template once and records which fields were set, and copyTemplate then clones that tree.
 * Parsed files, shown paths and prepared trees are kept by template name, so a template file is
 * read at most once successfully.
 */
#include "engine/core/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/core/registry.h"
#include "engine/core/stage_grid.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Bounds the recursion of buildObject. Roots lie at depth 0 and the test is "greater than", so an
// object at depth 64 is still built and one at 65 is refused.
constexpr int kMaxDepth = 64;
// The keys buildObject accepts. A key that is read there but not listed here is refused before it
// is reached.
const char* const kObjectKeys[] = {"name",       "tag",      "layer",    "shown",
                                   "position",   "rotation", "scale",    "surviveLoads",
                                   "components", "children", "template", "overrides"};

std::string noSuchField(const std::string& type, const std::string& field) {
    return type + " has no field \"" + field + "\"";
}

bool isObjectKey(const std::string& k) {
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), k) != std::end(kObjectKeys);
}

// Only the first part of the path is matched against the roots; the rest goes to child().
// "Canvas/Joystick" looks for a root "Canvas", then asks it for "Joystick". When several roots
// share the name, one that lacks the rest is passed over for the next. Null when nothing fits.
GameObject* findPath(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* c = r->child(path.substr(slash + 1))) return c;
    }
    return nullptr;
}
}  // namespace

BuiltTree SceneBuilder::buildScene(std::string_view sceneName) {
    auto path = world_.project().scenePath(sceneName);
    return buildSceneJson(readJsonFile(path), displayPath(path));
}

BuiltTree SceneBuilder::buildSceneJson(const nlohmann::json& scene, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    ctx.templateExists = [this](std::string_view n) { return templateExists(n); };
    ctx.project = &world_.project();
    if (!scene.is_object()) ctx.fail("expected an object with \"objects\"");
    // Refusing unknown keys turns a misspelt "objects" into an error instead of an empty scene.
    for (auto& [key, value] : scene.items())
        if (key != "objects" && key != "name" && key != "grid") {
            ctx.where = key;
            ctx.fail("unknown key (a scene has \"name\", \"grid\" and \"objects\")");
        }
    BuiltTree tree;
    // Grid objects become the first roots, and findPath takes the first match, so a grid object
    // wins over one of the same name under "objects".
    if (scene.contains("grid"))
        for (const GridObject& g : expandGrid(scene["grid"], ctx))
            tree.roots.push_back(buildObject(g.object, g.where, nullptr, tree, ctx, 0));
    // A scene may be a grid alone. Its template instances can still have handed references out to
    // this context, so they are bound on this way out too.
    if (!scene.contains("objects")) {
        resolveRefs(ctx, tree.roots);
        return tree;
    }
    const auto& objects = scene["objects"];
    ctx.where = "objects";
    if (!objects.is_array()) ctx.fail("expected an array of objects");
    for (size_t i = 0; i < objects.size(); ++i)
        tree.roots.push_back(
            buildObject(objects[i], "objects[" + std::to_string(i) + "]", nullptr, tree, ctx, 0));
    // Waits for the last root, because a reference may name an object that comes later in the
    // file.
    resolveRefs(ctx, tree.roots);
    return tree;
}

bool SceneBuilder::templateExists(std::string_view name) {
    if (templates_.count(name)) return true;
    // These names are answered with false without a look at the disk; templateJson throws for the
    // same ones.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    std::error_code ec;
    // The link itself is examined, not what it points to, so a dangling link counts as present.
    // Errors other than "not found" also fall through to templateJson, whose read then reports
    // them.
    const auto status = std::filesystem::symlink_status(world_.project().templatePath(name), ec);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    // Parses the file now, so that a broken one throws here, and leaves it cached for the build
    // that usually follows.
    templateJson(name);
    return true;
}

// The reference stays good while nested templates add entries, since a std::map does not move its
// elements. buildTemplate relies on this. When reading throws, nothing is stored and the next call
// tries again.
const nlohmann::json& SceneBuilder::templateJson(std::string_view name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) return it->second;
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        throw ContentError("bad template name \"" + std::string(name) + "\"");
    auto j = readJsonFile(world_.project().templatePath(name));
    return templates_.emplace(std::string(name), std::move(j)).first->second;
}

// Worked out once per template: finding the shortest form of the path costs file
// system calls, and a template is built on every spawn.
const std::string& SceneBuilder::templateFile(std::string_view name) {
    auto it = templateFiles_.find(name);
    if (it == templateFiles_.end())
        it = templateFiles_
                 .emplace(std::string(name), displayPath(world_.project().templatePath(name)))
                 .first;
    return it->second;
}

// There is no outer context here, so a reference the template does not hold itself is an error. A
// template that names an object of the scene can therefore be placed in a scene file but not
// spawned.
BuiltTree SceneBuilder::buildTemplate(std::string_view name) {
    return buildTemplate(name, nullptr, 0);
}

BuiltTree SceneBuilder::buildTemplate(std::string_view name, LoadContext* outer, int depth) {
    // The stack holds the templates now being built: with A and B on it, another request for A
    // throws. The depth limit would not catch a template whose root names itself, because an
    // instance's root is built at the same depth as the object that places it.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
        throw ContentError(templateFile(name) + ": the template contains itself");
    const nlohmann::json& j = templateJson(name);
    templateStack_.emplace_back(name);
    // Takes the name off on a throw as well. A name left behind would make the next build of this
    // template look like one that contains itself.
    struct Pop {
        std::vector<std::string>& s;
        ~Pop() { s.pop_back(); }
    } pop{templateStack_};
    // A separate context makes messages name the template's file, and lets its references look
    // among its own objects before the placing file's.
    LoadContext ctx;
    ctx.file = templateFile(name);
    ctx.templateExists = [this](std::string_view n) { return templateExists(n); };
    ctx.project = &world_.project();
    BuiltTree tree;
    tree.roots.push_back(buildObject(j, "", nullptr, tree, ctx, depth));
    resolveRefs(ctx, tree.roots, outer);
    return tree;
}

const SceneBuilder::PreparedTemplate& SceneBuilder::prepared(std::string_view name) {
    auto it = prepared_.find(name);
    if (it != prepared_.end()) return it->second;
    PreparedTemplate p;
    std::vector<std::pair<const Component*, const FieldInfo*>> loaded;
    // While this is set, loadFields notes every field it sets, nested templates and overrides
    // included. The list is a local, so the pointer must be cleared on every way out, a throw
    // included.
    fieldsLoaded_ = &loaded;
    struct StopRecording {
        SceneBuilder& b;
        ~StopRecording() { b.fieldsLoaded_ = nullptr; }
    } stop{*this};
    p.tree = buildTemplate(name);
    for (const auto& o : p.tree.objects)
        for (const auto& c : o->components()) {
            // One entry for each component in tree order. copyTemplate walks the list with a
            // running index and depends on exactly this order.
            PreparedTemplate::PreparedComponent& pc = p.components.emplace_back();
            pc.type = world_.registry().find(c->typeName());
            // A field can be loaded twice, by the template and again by an instance's override. It
            // is kept once, since copying takes the final value from the finished tree.
            for (const auto& [component, field] : loaded)
                if (component == c.get() && std::find(pc.fieldsSet.begin(), pc.fieldsSet.end(),
                                                      field) == pc.fieldsSet.end())
                    pc.fieldsSet.push_back(field);
        }
    // Moving the tree moves the owning pointers, not the objects, so the root pointers inside it
    // stay good.
    return prepared_.emplace(std::string(name), std::move(p)).first->second;
}

// Works in three passes: the objects, then their parents and components, then the field values.
// Each pass needs what the one before it made for the whole tree.
BuiltTree SceneBuilder::copyTemplate(std::string_view name) {
    const PreparedTemplate& p = prepared(name);
    const auto& originals = p.tree.objects;
    BuiltTree copy;
    copy.objects.reserve(originals.size());
    for (const auto& original : originals) {
        auto& o = *copy.objects.emplace_back(std::make_unique<GameObject>(world_, original->name));
        o.tag = original->tag;
        o.layer = original->layer;
        o.activeSelf_ = original->activeSelf_;
        o.surviveLoads_ = original->surviveLoads_;
        o.transform.setLocalPosition(original->transform.localPosition());
        o.transform.setLocalRotation(original->transform.localRotation());
        o.transform.setLocalScale(original->transform.localScale());
        o.children_.reserve(original->children_.size());
        o.components_.reserve(original->components_.size());
    }
    // Pairs each original with its copy, so both lists must be complete and in the same order.
    const CopyMap map(originals, copy.objects);
    size_t next = 0;
    for (size_t i = 0; i < originals.size(); ++i) {
        GameObject& o = *copy.objects[i];
        for (GameObject* child : originals[i]->children_)
            map.counterpart(child)->setParent(&o, false);
        for (const auto& original : originals[i]->components_) {
            // The index runs on across objects: with two components on the root and one on its
            // child, the root takes entries 0 and 1 and the child entry 2.
            const PreparedTemplate::PreparedComponent& pc = p.components[next++];
            // The new component starts with what make() gives it. Only the fields that the files
            // set are copied later; the rest keep those starting values.
            Component& c = o.addComponent(pc.type->make(), pc.type->name);
            c.startOrder_ = original->startOrder_;
            c.enabled_ = original->enabled_;
        }
    }
    // Once every component is there: a reference may name one further down the tree.
    next = 0;
    for (size_t i = 0; i < originals.size(); ++i)
        for (size_t k = 0; k < originals[i]->components_.size(); ++k)
            for (const FieldInfo* field : p.components[next++].fieldsSet)
                field->copy(*copy.objects[i]->components_[k], *originals[i]->components_[k], map);
    // A template file is one object, so its tree has exactly one root.
    copy.roots.push_back(map.counterpart(p.tree.roots.front()));
    return copy;
}

void SceneBuilder::loadFields(Component& c, const TypeInfo& info, const nlohmann::json& fields,
                              const std::string& where, LoadContext& ctx) {
    for (auto& [key, value] : fields.items()) {
        if (key == "type") continue;
        // "enabled" belongs to every component and is not looked up in the type's fields. It is
        // not recorded for prepared() either; copyTemplate copies enabled_ by itself.
        if (key == "enabled") {
            ctx.where = where + ".enabled";
            bool enabled = true;
            FieldCodec<bool>::load(value, enabled, ctx);
            c.enabled_ = enabled;
            continue;
        }
        const FieldInfo* field = info.field(key);
        ctx.where = where;
        if (!field) ctx.fail(noSuchField(info.name, key));
        ctx.where += '.';
        ctx.where += key;
        field->load(c, value, ctx);
        // Null except while prepared() is building, so ordinary scene loads record nothing.
        if (fieldsLoaded_) fieldsLoaded_->emplace_back(&c, field);
    }
}

void SceneBuilder::resolveRefs(LoadContext& ctx, const std::vector<GameObject*>& roots,
                               LoadContext* outer) {
    for (auto& ref : ctx.pendingRefs) {
        ctx.where = ref.where;
        GameObject* target = findPath(roots, ref.path);
        if (!target && outer) {
            // Hands the reference to the placing file with this file's name put before its place.
            // Through two levels the place reads "A: B: place", outermost first. The object it
            // belongs to moves to the outer tree by pointer, so it can still be bound there.
            outer->pendingRefs.push_back({ctx.file + ": " + ref.where, ref.path, ref.resolve});
            continue;
        }
        if (!target) ctx.fail("no object \"" + ref.path + "\" to refer to");
        // An empty string means the reference was bound; anything else is the reason it was
        // refused.
        std::string problem = ref.resolve(*target);
        if (!problem.empty()) ctx.fail("\"@" + ref.path + "\": " + problem);
    }
    ctx.pendingRefs.clear();
}

// The tree owns the object and the returned pointer only names it; callers that build a root add
// it to the roots themselves. The order of the steps matters: the template's tree first, then this
// object's own values, components, overrides and children.
GameObject* SceneBuilder::buildObject(const nlohmann::json& j, const std::string& where,
                                      GameObject* parent, BuiltTree& tree, LoadContext& ctx,
                                      int depth) {
    ctx.where = where;
    if (depth > kMaxDepth) ctx.fail("objects nest too deeply");
    if (!j.is_object()) ctx.fail("expected an object, got " + describeJson(j));
    for (auto& [key, value] : j.items())
        if (!isObjectKey(key)) ctx.fail("unknown key \"" + key + "\"");
    // A template's root has an empty place, so its keys are named plainly: "name" there,
    // "objects[2].name" in a scene.
    auto at = [&](const char* key) { return where.empty() ? std::string(key) : where + "." + key; };

    GameObject* o = nullptr;
    if (j.contains("template")) {
        TemplateRef t;
        ctx.where = at("template");
        const auto& tj = j["template"];
        if (!tj.is_string()) ctx.fail("expected a template name");
        if (!templateExists(tj.get<std::string>()))
            ctx.fail("no template \"" + tj.get<std::string>() + "\"");
        // Passes this context as the outer one, to receive references the template lacks, and the
        // same depth, because the template's root takes this object's place in the tree.
        BuiltTree sub = buildTemplate(tj.get<std::string>(), &ctx, depth);
        o = sub.roots.front();
        // The root comes first in the template's list, so appending the list whole keeps parents
        // before children. The objects stay where they are in memory, and o remains valid.
        for (auto& obj : sub.objects) tree.objects.push_back(std::move(obj));
        if (parent) o->setParent(parent, false);
    } else {
        tree.objects.push_back(std::make_unique<GameObject>(world_, "GameObject"));
        o = tree.objects.back().get();
        if (parent) o->setParent(parent, false);
    }

    // An absent key leaves the value untouched, which is how an instance keeps what its template
    // set.
    auto read = [&](const char* key, auto& value) {
        if (!j.contains(key)) return false;
        ctx.where = at(key);
        FieldCodec<std::remove_reference_t<decltype(value)>>::load(j[key], value, ctx);
        return true;
    };
    read("name", o->name);
    read("tag", o->tag);
    std::string layer;
    if (read("layer", layer)) {
        o->layer = world_.project().layerIndex(layer);
        if (o->layer < 0) ctx.fail("unknown layer \"" + layer + "\" (see project.json)");
    }
    bool shown = true;
    if (read("shown", shown)) o->activeSelf_ = shown;
    read("surviveLoads", o->surviveLoads_);
    Vec3 v;
    if (read("position", v)) o->transform.setLocalPosition(withinWorld(v, ctx));
    if (j.contains("rotation")) {
        ctx.where = at("rotation");
        // A lone number turns about z: 90 gives the angles (0, 0, 90).
        if (j["rotation"].is_number()) {
            float angle = 0;
            FieldCodec<float>::load(j["rotation"], angle, ctx);
            o->transform.setLocalEulerAngles(withinWorld({0, 0, angle}, ctx));
        } else {
            FieldCodec<Vec3>::load(j["rotation"], v, ctx);
            o->transform.setLocalEulerAngles(withinWorld(v, ctx));
        }
    }
    if (j.contains("scale")) {
        ctx.where = at("scale");
        const auto& s = j["scale"];
        // A lone number scales all three axes alike: 2 gives (2, 2, 2).
        if (s.is_number()) {
            float f = 1;
            FieldCodec<float>::load(s, f, ctx);
            o->transform.setLocalScale(withinWorld({f, f, f}, ctx));
        } else {
            FieldCodec<Vec3>::load(s, v, ctx);
            // Two numbers say nothing of z, and v may still hold an earlier key's value, so it is
            // set to 1: [2, 3] gives (2, 3, 1).
            if (s.size() == 2) v.z = 1;
            o->transform.setLocalScale(withinWorld(v, ctx));
        }
    }

    if (j.contains("components")) {
        const auto& cs = j["components"];
        ctx.where = at("components");
        if (!cs.is_array()) ctx.fail("expected an array of components");
        for (size_t i = 0; i < cs.size(); ++i) {
            std::string cwhere = at("components") + "[" + std::to_string(i) + "]";
            ctx.where = cwhere;
            const auto& cj = cs[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                ctx.fail("expected a component { \"type\": \"Name\", ... }");
            const std::string& type = cj["type"].get_ref<const std::string&>();
            const TypeInfo* info = world_.registry().find(type);
            if (!info) ctx.fail("unknown component type \"" + type + "\"");
            auto component = info->make();
            // Taken before the owning pointer is moved into the object; the component itself does
            // not move.
            Component& c = *component;
            c.startOrder_ = info->startOrder;
            o->addComponent(std::move(component), info->name);
            loadFields(c, *info, cj, cwhere, ctx);
        }
    }

    // Runs after "components" and before "children". A component added just above therefore counts
    // in the search below, and a path can reach only the template's own objects, not this
    // instance's added children.
    if (j.contains("overrides")) {
        const auto& ov = j["overrides"];
        ctx.where = at("overrides");
        if (!j.contains("template")) ctx.fail("only a template instance has overrides");
        if (!ov.is_object())
            ctx.fail("expected an object of { \"Type\": { fields } } for the template's root");
        for (auto& [key, fields] : ov.items()) {
            std::string owhere = at("overrides") + "." + key;
            ctx.where = owhere;
            // "Type" for the root's component, "Child/Path:Type" for one below the root.
            const size_t colon = key.rfind(':');
            // The last colon divides the key, so an object's name may contain one:
            // "Menu:Left:Button" means type "Button" on "Menu:Left".
            const std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
            GameObject* holder = o;
            std::string holderName = "the template's root";
            if (colon != std::string::npos) {
                const std::string path = key.substr(0, colon);
                holder = o->child(path);
                holderName = "the template's \"" + path + "\"";
                if (!holder) ctx.fail("the template has no object \"" + path + "\" to override");
            }
            // loadFields skips "type" silently, so it is refused here, where it has no meaning.
            if (!fields.is_object() || fields.contains("type"))
                ctx.fail("expected an object of " + type + "'s fields");
            Component* target = nullptr;
            int found = 0;
            for (const auto& c : holder->components())
                if (c->typeName() == type) {
                    target = c.get();
                    ++found;
                }
            // The key has no way to say which of several is meant, so exactly one component of the
            // type must be there.
            if (found != 1) {
                holderName.append(found ? " has several " : " has no ").append(type);
                ctx.fail(holderName + " to override");
            }
            loadFields(*target, *world_.registry().find(type), fields, owhere, ctx);
        }
    }

    // Built last, so these come after the objects of the template in the tree's list.
    if (j.contains("children")) {
        const auto& ch = j["children"];
        ctx.where = at("children");
        if (!ch.is_array()) ctx.fail("expected an array of objects");
        for (size_t i = 0; i < ch.size(); ++i)
            buildObject(ch[i], at("children") + "[" + std::to_string(i) + "]", o, tree, ctx,
                        depth + 1);
    }
    return o;
}

}  // namespace engine
