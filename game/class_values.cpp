#include "game/class_values.h"

#include "game/game_types.h"

namespace game {

const std::vector<engine::ClassValueInfo>& classValues() {
    // A registry of its own, built once: the ones of worlds and fixtures come and go,
    // and by then the values may have moved from their process-start values.
    static const engine::TypeRegistry registry = [] {
        engine::TypeRegistry r;
        registerGameTypes(r);
        return r;
    }();
    return registry.classValues();
}

void resetClassValues() {
    for (const auto& v : classValues()) v.reset();
}

nlohmann::ordered_json dumpRegisters() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& v : classValues())
        if (v.isRegister) out[v.name] = v.read();
    return out;
}

}  // namespace game
