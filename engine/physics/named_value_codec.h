#pragma once
// Scene-file codec for enumerations written as one of a few names ("dynamic",
// "kinematic", "static"). A name outside the list is refused with the list in the message.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace engine {

template <class E, size_t N>
struct NamedValues {
    std::pair<const char*, E> entries[N];

    void load(const nlohmann::json& j, E& v, LoadContext& ctx) const {
        if (j.is_string())
            for (const auto& [name, value] : entries)
                if (j.get_ref<const std::string&>() == name) {
                    v = value;
                    return;
                }
        std::string expected;
        for (size_t i = 0; i < N; ++i)
            expected += std::string(i == 0       ? ""
                                    : i + 1 == N ? " or "
                                                 : ", ") +
                        "\"" + entries[i].first + "\"";
        ctx.fail("expected " + expected + ", got " + describeJson(j));
    }
    nlohmann::json dump(E v) const {
        for (const auto& [name, value] : entries)
            if (value == v) return name;
        return nullptr;
    }
};

}  // namespace engine
