/*
 * Stores component types and class values by name and finds them by a linear, exact match. The
 * first registration of a name wins; a later one is logged and never found by lookup.
 */
#include "engine/core/registry.h"

#include <cstdlib>
#include <cxxabi.h>

#include "engine/core/log.h"

namespace engine {

// The pointer goes into the fields vector, so adding another field may invalidate it.
const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

namespace {

// Turns the compiler's type name into a readable one, or keeps it as it is if that fails.
std::string cppName(const std::type_info* type) {
    if (!type) return "?";
    int status = 0;
    char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type->name();
    // The demangled buffer is allocated with malloc and belongs to the caller; free accepts null.
    std::free(readable);
    return out;
}

}  // namespace

TypeInfo& TypeRegistry::keep(std::unique_ptr<TypeInfo> info) {
    if (const TypeInfo* taken = find(info->name)) {
        Log::error("type \"" + info->name + "\" is registered twice, for " +
                   cppName(taken->cppType) + " and for " + cppName(info->cppType) +
                   "; the second is refused");
        // The caller's builder holds a reference to this info, so a refused type must stay alive.
        // The unique_ptr keeps its address fixed while the vector grows.
        refused_.push_back(std::move(info));
        return *refused_.back();
    }
    types_.push_back(std::move(info));
    return *types_.back();
}

void TypeRegistry::classValue(ClassValueInfo value) {
    for (const ClassValueInfo& v : classValues_)
        if (v.name == value.name) {
            Log::error("class value \"" + value.name +
                       "\" is registered twice; the second is refused");
            return;
        }
    classValues_.push_back(std::move(value));
}

namespace detail {

void refuseOperation(const TypeInfo& type, const std::string& name) {
    Log::error("operation \"" + name + "\" of " + type.name +
               " is registered twice; the second is refused");
}

}  // namespace detail

}  // namespace engine
