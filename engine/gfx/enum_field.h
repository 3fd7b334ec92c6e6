#pragma once
// Enumerations as scene-file fields: written as lower-case words ("rect", "circle"),
// refused with the list of allowed words otherwise.
//
//   template <> struct EnumNames<Shape> {
//       static constexpr std::array<std::pair<Shape, std::string_view>, 2> values{
//           {{Shape::Rect, "rect"}, {Shape::Circle, "circle"}}};
//   };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/fields.h"

namespace engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <NamedEnum E>
std::string_view enumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

template <NamedEnum E>
struct FieldCodec<E> {
    static void load(const nlohmann::json& j, E& v, LoadContext& ctx) {
        std::optional<E> e;
        if (j.is_string()) e = enumFromName<E>(j.get_ref<const std::string&>());
        if (!e) {
            std::string allowed;
            for (const auto& [value, name] : EnumNames<E>::values)
                allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
            ctx.fail("expected one of " + allowed + ", got " + describeJson(j));
        }
        v = *e;
    }
    static nlohmann::json dump(E v) { return std::string(enumName(v)); }
};

}  // namespace engine
