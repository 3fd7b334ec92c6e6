/*
 * Looks up a component type, its operation and a component on the target by name, then runs the
 * operation. A failed lookup or a ContentError from the call comes back as text. The registry is
 * asked before the object, so a misspelt type is reported as unknown, not as absent from the
 * target.
 */
#include "engine/core/named_operation.h"

#include "engine/core/content_error.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

std::string callOperation(GameObject& target, std::string_view component,
                          std::string_view operation, const std::string& argument) {
    const TypeInfo* type = target.world().registry().find(component);
    if (!type) return "no component type \"" + std::string(component) + "\"";
    const OperationInfo* op = type->operation(operation);
    if (!op) return std::string(component) + " has no operation \"" + std::string(operation) + "\"";
    // A surplus argument is refused, while a missing one is passed on as an empty string for the
    // operation's conversion to judge.
    if (!op->takesArgument && !argument.empty())
        return std::string(component) + "." + std::string(operation) + " takes no argument";
    Component* c = nullptr;
    for (const auto& each : target.components())
        if (!each->removed() && each->typeName() == component) {
            c = each.get();
            break;
        }
    if (!c) return "\"" + target.path() + "\" has no " + std::string(component);
    try {
        op->call(*c, argument);
    } catch (const ContentError& e) {
        return std::string(component) + "." + std::string(operation) + ": " + e.what();
    }
    return {};
}

}  // namespace engine
