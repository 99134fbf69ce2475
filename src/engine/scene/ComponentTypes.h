#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Morvex {

struct ComponentType {
    std::string name;
    ComponentFactory create;
    const FieldList& (*fields)();
};

/// The service that knows which components can be stored and copied. Each room adds its own in one function.
class ComponentTypes {
public:
    /// `name` is what stored records call the class.
    template <class T>
    void Add(std::string name) {
        Add(typeid(T), {std::move(name), &MakeComponent<T>, &FieldsOf<T>});
    }

    /// Both throw for a class that was not added.
    const ComponentType& Named(std::string_view name) const;
    const ComponentType& Of(const Component& component) const;

private:
    void Add(const std::type_info& id, ComponentType type);

    std::map<std::string, ComponentType, std::less<>> _byName;
    std::unordered_map<std::type_index, const ComponentType*> _byClass;
};

}  // namespace Morvex
