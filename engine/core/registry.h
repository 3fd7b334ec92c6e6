#pragma once
// The registry of component types: each type once, with its name, its editor fields
// (file key and member) and its named operations (no argument or one). Scene files
// set fields by these names; buttons and scripted input call operations by these
// names. Register a type next to its class, and list a subsystem's types in one
// registration function:
//
//   void registerPlayer(engine::TypeRegistry& r) {
//       r.add<Movement>("Movement")
//           .field("speed", &Movement::speed)
//           .field("rb", &Movement::rb)          // "@Path/To/Object": its Body
//           .op("Dash", &Movement::Dash);
//       r.classValue("Movement.moveInputs", Movement::moveInputs);
//   }
//
// A name is registered once: a second type, operation or class value under a name
// already taken is refused, with an error line that names both.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/world_part.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<nlohmann::json(const Component&)> dump;
    // Sets the field of `to` to the value it has in `from`, a component of the same
    // type (a spawn copying its template's prepared objects).
    std::function<void(Component& to, const Component& from, const CopyMap&)> copy;
};

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    // Runs the operation. The argument (empty when none is given) is converted to
    // the parameter's type; a bad argument throws ContentError.
    std::function<void(Component&, const std::string&)> call;
};

struct TypeInfo {
    std::string name;
    const std::type_info* cppType = nullptr;  // the class registered under the name
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Among the components of one load or spawn, lower orders run onStart first;
    // equal orders keep file order. For the few types whose start must come before
    // or after another's.
    int startOrder = 0;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

// A class-level value (a static member of a component class) by its full name,
// "Owner.member": process-wide, so it outlives scenes, and tests put it back between
// cases.
struct ClassValueInfo {
    std::string name;
    bool isRegister = false;  // a progress register (the rest carry no progress)
    std::function<nlohmann::json()> read;
    std::function<void()> reset;  // back to the value it held when registered
};

namespace detail {
// The error line for an operation registered twice on one type.
void refuseOperation(const TypeInfo& type, const std::string& name);
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The member may be declared in a base class of T.
    template <class M, class Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& field(std::string name, M Base::*member) {
        info_.fields.push_back({std::move(name),
                                [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    FieldCodec<M>::load(j, static_cast<T&>(c).*member, ctx);
                                },
                                [member](const Component& c) {
                                    return FieldCodec<M>::dump(static_cast<const T&>(c).*member);
                                },
                                [member](Component& to, const Component& from, const CopyMap& map) {
                                    copyFieldValue(static_cast<const T&>(from).*member,
                                                   static_cast<T&>(to).*member, map);
                                }});
        return *this;
    }

    // The same for a float or Vec2 that physics takes as a length (a size, a radius, an
    // offset): a value beyond the world's size is refused at load (withinWorld).
    template <class M, class Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& worldField(std::string name, M Base::*member) {
        field(std::move(name), member);
        auto& load = info_.fields.back().load;
        load = [plain = std::move(load), member](Component& c, const nlohmann::json& j,
                                                 LoadContext& ctx) {
            plain(c, j, ctx);
            withinWorld(static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }

    template <class Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& op(std::string name, void (Base::*fn)()) {
        addOperation({std::move(name), false,
                      [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class A, class Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& op(std::string name, void (Base::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        addOperation({std::move(name), true, [fn](Component& c, const std::string& arg) {
                          (static_cast<T&>(c).*fn)(parseArgument<Arg>(arg));
                      }});
        return *this;
    }

    TypeBuilder& startOrder(int order) {
        info_.startOrder = order;
        return *this;
    }

private:
    void addOperation(OperationInfo op) {
        if (info_.operation(op.name))
            detail::refuseOperation(info_, op.name);
        else
            info_.operations.push_back(std::move(op));
    }

    TypeInfo& info_;
};

class TypeRegistry {
public:
    // A name already taken is refused: the builder then fills a type that nothing finds.
    template <class T>
    TypeBuilder<T> add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->cppType = &typeid(T);
        info->make = [] { return std::make_unique<T>(); };
        return TypeBuilder<T>(keep(std::move(info)));
    }
    const TypeInfo* find(std::string_view name) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    // A class-level value; its current value is the one its reset restores.
    template <class V>
    void classValue(std::string name, V& value, bool isRegister = false) {
        V start = value;
        classValue({std::move(name), isRegister, [&value] { return nlohmann::json(value); },
                    [&value, start] { value = start; }});
    }
    // A reference reads as whether it names something, and resets to empty.
    template <class U>
    void classValue(std::string name, Ref<U>& ref) {
        classValue({std::move(name), false,
                    [&ref] { return nlohmann::json(static_cast<bool>(ref)); },
                    [&ref] { ref.reset(); }});
    }
    void classValue(ClassValueInfo value);
    const std::vector<ClassValueInfo>& classValues() const { return classValues_; }
    // How a world makes one of its parts (physics, input...); the last one set wins.
    void setWorldPart(WorldPartSlot slot, WorldPartMaker make) {
        parts_[static_cast<size_t>(slot)] = std::move(make);
    }
    const WorldPartMaker& worldPart(WorldPartSlot slot) const {
        return parts_[static_cast<size_t>(slot)];
    }

private:
    TypeInfo& keep(std::unique_ptr<TypeInfo> info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<std::unique_ptr<TypeInfo>> refused_;  // kept only for their builders
    std::vector<ClassValueInfo> classValues_;
    std::array<WorldPartMaker, static_cast<size_t>(WorldPartSlot::Count)> parts_;
};

}  // namespace engine
