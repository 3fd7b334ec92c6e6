#pragma once
// How each field type reads from and writes to scene files.
//
//   bool, int, float, double, string     JSON values of that kind
//   Vec2, Vec3                           [x, y] / [x, y, z]
//   Color                                "RRGGBB", "RRGGBBAA" or [r, g, b, a] in 0..1
//   Rect                                 [x, y, w, h]
//   Ref<GameObject>                      "@Path/To/Object" or null
//   Ref<SomeComponent>                   "@Path/To/Object": that object's SomeComponent
//   TemplateRef                          "#TemplateName" or null
//   std::vector<any of these>            a JSON array
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/project.h"

namespace engine {

// A named object template ("#Coin" in files).
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// What a field loader knows about where it is, and how it asks for references.
class LoadContext {
public:
    using Resolve = std::function<std::string(GameObject&)>;  // "" or what is wrong
    struct PendingRef {
        std::string where;
        std::string path;
        Resolve resolve;
    };

    std::string file;   // "assets/scenes/X.json"
    std::string where;  // "objects[3].components[1].speed"
    std::function<bool(std::string_view)> templateExists;
    const Project* project = nullptr;  // the layers and scenes names are looked up in
    std::vector<PendingRef> pendingRefs;

    [[noreturn]] void fail(std::string_view message) const;
    void deferRef(std::string path, Resolve resolve) {
        pendingRefs.push_back({where, std::move(path), std::move(resolve)});
    }
};

std::string describeJson(const nlohmann::json& j);  // for messages: `"fast"`, `a number`...

// Positions, angles in degrees, scales and the extents of physics areas beyond this are
// refused at load: physics loses all precision far out and asserts on values it cannot
// represent (an area's mass or inertia beyond a float).
inline constexpr float kMaxWorldValue = 1e6f;
// Fails with "the value V is beyond the world's size" when a coordinate of `v` is not
// finite or beyond kMaxWorldValue; returns `v` otherwise.
Vec3 withinWorld(Vec3 v, const LoadContext& ctx);
inline Vec2 withinWorld(Vec2 v, const LoadContext& ctx) {
    withinWorld(Vec3{v.x, v.y, 0}, ctx);
    return v;
}
inline float withinWorld(float v, const LoadContext& ctx) {
    return withinWorld(Vec3{v, 0, 0}, ctx).x;
}

// Pairs the objects of a template's prepared copy (scene_builder.h) with those of a
// spawn made from it, so that a reference inside the template names the spawn's own
// object or component. `from` and `to` hold the objects in the same order.
class CopyMap {
public:
    CopyMap(const std::vector<std::unique_ptr<GameObject>>& from,
            const std::vector<std::unique_ptr<GameObject>>& to)
        : from_(from), to_(to) {}
    // nullptr for nullptr or for something outside the template.
    GameObject* counterpart(const GameObject* original) const;
    Component* counterpart(const Component* original) const;

private:
    const std::vector<std::unique_ptr<GameObject>>& from_;
    const std::vector<std::unique_ptr<GameObject>>& to_;
};

template <class T, class Enable = void>
struct FieldCodec;

// Copies a field's value from a prepared component to a spawned one. A codec whose
// values hold references gives a `copy(from, to, map)` that maps them; the rest are
// assigned as they are.
template <class T>
void copyFieldValue(const T& from, T& to, const CopyMap& map) {
    if constexpr (requires { FieldCodec<T>::copy(from, to, map); })
        FieldCodec<T>::copy(from, to, map);
    else
        to = from;
}

template <>
struct FieldCodec<bool> {
    static void load(const nlohmann::json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false, got " + describeJson(j));
        v = j.get<bool>();
    }
    static nlohmann::json dump(bool v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void load(const nlohmann::json& j, T& v, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.fail("expected a whole number, got " + describeJson(j));
        // A number outside the field's type would wrap to some other value.
        const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>())
                                                 : std::in_range<T>(j.get<std::int64_t>());
        if (!fits) ctx.fail("the number " + j.dump() + " is out of range for this field");
        v = j.get<T>();
    }
    static nlohmann::json dump(T v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void load(const nlohmann::json& j, T& v, LoadContext& ctx) {
        if (!j.is_number()) ctx.fail("expected a number, got " + describeJson(j));
        v = j.get<T>();
        if (!std::isfinite(v))
            ctx.fail("the number " + j.dump() + " is out of range for this field");
    }
    static nlohmann::json dump(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void load(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a string, got " + describeJson(j));
        v = j.get<std::string>();
    }
    static nlohmann::json dump(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static void load(const nlohmann::json& j, Vec2& v, LoadContext& ctx);
    static nlohmann::json dump(Vec2 v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
    static void load(const nlohmann::json& j, Vec3& v, LoadContext& ctx);
    static nlohmann::json dump(Vec3 v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Color> {
    static void load(const nlohmann::json& j, Color& v, LoadContext& ctx);
    static nlohmann::json dump(Color v) { return {v.r, v.g, v.b, v.a}; }
};
template <>
struct FieldCodec<Rect> {
    static void load(const nlohmann::json& j, Rect& v, LoadContext& ctx);
    static nlohmann::json dump(Rect v) { return {v.x, v.y, v.w, v.h}; }
};
template <>
struct FieldCodec<TemplateRef> {
    static void load(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx);
    static nlohmann::json dump(const TemplateRef& v) {
        return v.name.empty() ? nlohmann::json(nullptr) : nlohmann::json("#" + v.name);
    }
};

// "@Path/To/Object" without the "@"; fails on anything else.
std::string objectPathOf(const nlohmann::json& j, LoadContext& ctx);
nlohmann::json dumpObjectRef(const GameObject* o);

template <class T>
struct FieldCodec<Ref<T>> {
    static void load(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        ctx.deferRef(objectPathOf(j, ctx), [&v](GameObject& o) -> std::string {
            if constexpr (std::is_same_v<T, GameObject>) {
                v = &o;
            } else {
                T* c = o.getComponent<T>();
                if (!c) return "the object has no component of the field's type";
                v = c;
            }
            return {};
        });
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
        if constexpr (std::is_same_v<T, GameObject>)
            to = map.counterpart(from.get());
        else
            to = static_cast<T*>(map.counterpart(static_cast<const Component*>(from.get())));
    }
    static nlohmann::json dump(const Ref<T>& v) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return dumpObjectRef(v.get());
        } else {
            return dumpObjectRef(v ? &v->gameObject() : nullptr);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void load(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected an array, got " + describeJson(j));
        // Sized once: deferred references point into the elements.
        v.clear();
        v.resize(j.size());
        std::string base = ctx.where;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.where = base + "[" + std::to_string(i) + "]";
            FieldCodec<T>::load(j[i], v[i], ctx);
        }
        ctx.where = base;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        if constexpr (requires(const T& e, T& out) { FieldCodec<T>::copy(e, out, map); }) {
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(from[i], to[i], map);
        } else {
            to = from;
        }
    }
    static nlohmann::json dump(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::dump(e));
        return out;
    }
};

// Arguments of named operations, from the text a button or a script gives.
template <class A>
A parseArgument(const std::string& text);
template <>
std::string parseArgument<std::string>(const std::string& text);
template <>
int parseArgument<int>(const std::string& text);
template <>
float parseArgument<float>(const std::string& text);
template <>
bool parseArgument<bool>(const std::string& text);

}  // namespace engine
