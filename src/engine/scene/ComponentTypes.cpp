/*
 * Registers component classes under both their stored name and their C++ type, so loading can look
 * up by text and saving by instance.
 */
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

void ComponentTypes::Add(const std::type_info& id, ComponentType type) {
    const auto [entry, added] = _byName.try_emplace(type.name, type);
    if (!added) throw Error("Two component classes are called {}", type.name);
    // Map nodes stay in place when others are added, so this pointer remains good.
    _byClass[id] = &entry->second;
}

const ComponentType& ComponentTypes::Named(std::string_view name) const {
    const auto type = _byName.find(name);
    if (type == _byName.end()) throw Error("unknown component \"{}\"", name);
    return type->second;
}

const ComponentType& ComponentTypes::Of(const Component& component) const {
    // This is the object's dynamic class, so having added its base is not enough.
    const auto type = _byClass.find(typeid(component));
    if (type == _byClass.end()) throw Error("{} cannot be stored or copied", TypeName(typeid(component)));
    return *type->second;
}

}  // namespace Morvex
