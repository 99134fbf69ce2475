#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/script/Overload.h"

namespace Morvex::Lua {

void AddOverload(ClassInfo& info, MemberKind kind, const char* name, Overload overload,
                 const DefaultArguments& defaults);

/// Adds members to a bound class, a line each. Adding a name again adds an overload: the first that fits is called.
///
/// A function is a member pointer, a plain function or a lambda. As a method, getter or setter, the last two take the
/// instance as their first parameter. A pointer parameter is an output, and a std::tuple is several results.
template <class T, bool kIsValue = false>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : _info(info) {}

    template <class Function>
    ClassBuilder& Method(const char* name, Function function, const DefaultArguments& defaults = {}) {
        return Add(MemberKind::Method, name, function, defaults);
    }
    /// Read only. The getter may also be a data member.
    template <class Getter>
    ClassBuilder& Property(const char* name, Getter getter) {
        return Add(MemberKind::Getter, name, getter);
    }
    template <class Getter, class Setter>
    ClassBuilder& Property(const char* name, Getter getter, Setter setter) {
        return Property(name, getter).Add(MemberKind::Setter, name, setter);
    }
    /// A data member that scripts read and assign.
    template <class Value, class Owner, class Self = T>
    ClassBuilder& Field(const char* name, Value Owner::* member) {
        return Property(name, member, [member](Self& self, Value value) { self.*member = std::move(value); });
    }
    /// A metamethod such as "__add", "__eq" or "__tostring".
    template <class Function>
    ClassBuilder& Operator(const char* name, Function function) {
        return Add(MemberKind::Operator, name, function);
    }

    template <class Function>
    ClassBuilder& Static(const char* name, Function function, const DefaultArguments& defaults = {}) {
        return Add(MemberKind::Static, name, function, defaults);
    }
    template <class Getter>
    ClassBuilder& StaticProperty(const char* name, Getter getter) {
        return Add(MemberKind::StaticGetter, name, getter);
    }
    template <class Getter, class Setter>
    ClassBuilder& StaticProperty(const char* name, Getter getter, Setter setter) {
        return StaticProperty(name, getter).Add(MemberKind::StaticSetter, name, setter);
    }
    /// A data member of a Service, read and assigned through the class table.
    template <class Value, class State>
    ClassBuilder& StaticField(const char* name, Value State::* member) {
        return StaticProperty(
            name, [member]() -> const Value& { return Service<State>().*member; },
            [member](Value value) { Service<State>().*member = std::move(value); });
    }
    template <class Value>
    ClassBuilder& Constant(const char* name, Value value) {
        return StaticProperty(name, [value] { return value; });
    }

    /// `New`, over the C++ constructor with these parameters.
    template <class... Params>
    ClassBuilder& Constructor(const DefaultArguments& defaults = {}) {
        const auto construct = [](Params... params) {
            if constexpr (kIsValue) {
                return T{params...};
            } else if constexpr (std::is_base_of_v<Object, T>) {
                return Create<T>(params...);
            } else {
                return std::make_shared<T>(params...);
            }
        };
        return Static("New", construct, defaults);
    }

private:
    template <class Function>
    ClassBuilder& Add(MemberKind kind, const char* name, const Function& function,
                      const DefaultArguments& defaults = {}) {
        AddOverload(_info, kind, name, Detail::MakeOverload<T>(function), defaults);
        return *this;
    }

    ClassInfo& _info;
};

/// A table of the script interface, into which classes, enumerations, delegate types and other modules are bound.
class Module {
public:
    static Module Globals(lua_State* L) { return {L, ""}; }

    /// The module or class table of that name in this one, made when missing. Nested classes are bound into it.
    Module Sub(const std::string& name) const;

    /// An engine object, or a class whose instances scripts share through shared_ptr. `Base` is the nearest bound base;
    /// it may be bound later.
    template <class T, class Base = void>
    ClassBuilder<T> Class(const std::string& name) const {
        ClassInfo& info = AddClass(name, typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            info.base = &typeid(Base);
            info.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
        }
        if constexpr (std::is_base_of_v<Object, T>) info.matches = ObjectType::Of<T>().matches;
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>)
            info.create = &MakeComponent<T>;
        return ClassBuilder<T>(info);
    }

    /// A class that is copied on its way to and from scripts, such as a vector.
    template <class T>
    ClassBuilder<T, true> Value(const std::string& name) const {
        ClassInfo& info = AddClass(name, typeid(T));
        info.needsFinalizer = !std::is_trivially_destructible_v<T>;
        ClassBuilder<T, true> builder(info);
        if constexpr (std::equality_comparable<T>)
            builder.Operator("__eq", [](const T& a, const T& b) { return a == b; });
        return builder;
    }

    /// A class of static members only. Several files may add to one.
    ClassBuilder<void> Table(const std::string& name) const { return ClassBuilder<void>(AddTable(name)); }

    /// Adds members to a class that is already bound, in whichever module.
    template <class T>
    ClassBuilder<T> Extend() const {
        return ClassBuilder<T>(BoundClass(typeid(T)));
    }

    enum class Accepts { NamedValues, AnyNumber };

    /// The named values and `IntToEnum`. Flags, which scripts add up, accept any number.
    template <class T>
    void Enum(const std::string& name, const std::vector<std::pair<const char*, T>>& values,
              Accepts accepts = Accepts::NamedValues) const {
        ClassInfo& info = AddClass(name, typeid(T));
        for (const auto& [key, value] : values) AddEnumValue(info, key, static_cast<int64_t>(value), accepts);
        ClassBuilder<T>(info).Static("IntToEnum", [](T value) { return value; });
    }

    /// The class of events with these arguments. One that is not given a name is bound when a script first meets it.
    template <class... Args>
    void EventClass(const std::string& name) const {
        using Type = Event<Args...>;
        Class<Type>(name)
            .Method("AddListener", &Type::AddListener)
            .Method("RemoveListener", &Type::RemoveListener)
            .Method("RemoveAllListeners", &Type::RemoveAllListeners)
            .Method("Invoke", &Type::Invoke);
    }

    /// The constructor function of a delegate type.
    void Delegate(const std::string& name) const;

private:
    Module(lua_State* L, std::string path) : _state(L), _path(std::move(path)) {}

    void PushTable() const;
    ClassInfo& AddTable(const std::string& name) const;
    ClassInfo& AddClass(const std::string& name, const std::type_info& type) const;
    ClassInfo& BoundClass(const std::type_info& type) const;
    void AddEnumValue(ClassInfo& info, const char* name, int64_t value, Accepts accepts) const;

    lua_State* _state;
    std::string _path;  // dotted; empty for the global table
};

/// An event reaches a script as a handle on its listeners, which stays safe when the event's owner is gone.
template <class... Args>
struct Converter<Event<Args...>> {
    using Type = Event<Args...>;

    static bool Matches(lua_State* L, int index) { return Detail::FindInstance(L, index, typeid(Type)) != nullptr; }
    static Type& Read(lua_State* L, int index) {
        return *static_cast<Type*>(Detail::ReadInstance(L, index, typeid(Type)));
    }
    static void Push(lua_State* L, const Type& event) {
        if (!Detail::IsBound(L, typeid(Type))) {
            Module::Globals(L).Sub("Morvex").Sub("Events").EventClass<Args...>(TypeName(typeid(Type)));
        }
        Detail::PushValue(L, event.Share());
    }
};

}  // namespace Morvex::Lua
