/*
 * Gives Lua scripts the scene graph: objects, components, transforms and layer lookups.
 * BindEngineScene registers the object classes first and Transform after them, since Transform
 * names Component as its base, and adds the LayerMask table last. The component searches are
 * written once, as a template applied to both GameObject and Component; the ObjectOf overloads
 * reduce either one to the object to be searched, and Select narrows a list to the requested type.
 */
#include "bindings/Binding.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Tavlo {
namespace {

// Keeps the components that match the type, in their original order, and wraps each in a Ref for
// the script. The result is empty when nothing matches. Entries are dereferenced without a test,
// so the input must hold no null pointers.
std::vector<Ref<Component>> Select(const std::vector<Component*>& components, ObjectType type) {
    std::vector<Ref<Component>> selected;
    for (Component* component : components) {
        if (type.matches(*component)) selected.push_back(component);
    }
    return selected;
}

// The overload is picked at compile time from the bound class, which lets the search lambdas below
// share one body.
const GameObject& ObjectOf(const GameObject& object) { return object; }
// The component must belong to an object, as the result of gameObject() is dereferenced directly.
const GameObject& ObjectOf(const Component& component) { return *component.gameObject(); }

/// Scene objects and components search alike.
template <class T>
void BindComponentSearches(Lua::ClassBuilder<T> builder) {
    // Searching from a component starts at the object that owns it, so a script holding a
    // Transform can find the other components beside it. The parent and child searches skip
    // inactive objects unless the script passes true; the two searches on the object itself take
    // no such flag.
    builder.Method("GetComponent", [](T& self, ObjectType type) { return Ref(ObjectOf(self).FindComponent(type)); })
        .Method("GetComponents", [](T& self, ObjectType type) { return Select(ObjectOf(self).components(), type); })
        .Method(
            "GetComponentInParent",
            [](T& self, ObjectType type, bool includeInactive) {
                return Ref(ObjectOf(self).FindComponentInParent(type, includeInactive));
            },
            Defaults(false))
        .Method(
            "GetComponentInChildren",
            [](T& self, ObjectType type, bool includeInactive) {
                return Ref(ObjectOf(self).FindComponentInChildren(type, includeInactive));
            },
            Defaults(false))
        .Method(
            "GetComponentsInChildren",
            [](T& self, ObjectType type, bool includeInactive) {
                // Components of every type are collected from the hierarchy first and filtered by
                // type afterwards.
                return Select(ObjectOf(self).CollectComponents(includeInactive), type);
            },
            Defaults(false));
}

/// A script cannot test a destroyed object by passing it as one, since that is an error.
bool IsAlive(const LuaValue& value) {
    // Taking the raw LuaValue avoids the conversion to an object, which is the step that raises
    // the error.
    lua_State* L = value.state();
    // A value tied to no Lua state counts as not alive.
    if (!L) return false;
    // Created before Push, because nothing below pops the pushed value.
    const Lua::StackGuard guard(L);
    value.Push(L);
    Lua::Box* box = Lua::Box::At(L, -1);
    // Only a box of kind Object can be reported dead, which happens when its handle is empty. A
    // value with no box, or with a box of another kind, has no lifetime to check and gives true.
    return !box || box->kind != Lua::Box::Kind::Object || box->handle();
}

void BindObjects(const Lua::Module& engine) {
    engine.Class<Object>("Object")
        .Property("name", &Object::name, &Object::SetName)
        .Method("GetInstanceID", &Object::GetInstanceID)
        .Static("IsAlive", &IsAlive)
        .Static("Destroy", &Destroy, Defaults(0))
        .Static("DestroyImmediate", &DestroyImmediate)
        .Static("DontDestroyOnLoad", &DontDestroyOnLoad)
        .Static("Instantiate", &Instantiate, Defaults(nullptr));

    // No constructor is bound, so scripts create objects through New; with no arguments it becomes
    // New("GameObject", nullptr). AddComponent receives a factory instead of a component: calling
    // it makes the instance, which is then handed to the object.
    BindComponentSearches(
        engine.Class<GameObject, Object>("GameObject")
            .Static(
                "New", [](std::string name, const Ref<Transform>& parent) { return GameObject::New(name, parent); },
                Defaults("GameObject", nullptr))
            .Static("Find", &GameObject::Find)
            .Static("FindWithTag", &GameObject::FindWithTag)
            .Static("FindGameObjectsWithTag", &GameObject::FindGameObjectsWithTag)
            .Property("transform", &GameObject::transform)
            .Property("activeSelf", &GameObject::activeSelf)
            .Property("activeInHierarchy", &GameObject::activeInHierarchy)
            .Property("layer", &GameObject::layer, &GameObject::SetLayer)
            .Property("tag", &GameObject::tag, &GameObject::SetTag)
            .Method("SetActive", &GameObject::SetActive)
            .Method("CompareTag", &GameObject::CompareTag)
            .Method("AddComponent",
                    [](GameObject& self, ComponentFactory create) { return self.AddComponent(create()); }));

    BindComponentSearches(engine.Class<Component, Object>("Component")
                              .Property("gameObject", &Component::gameObject)
                              .Property("transform", &Component::transform));

    engine.Class<Behaviour, Component>("Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
        .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled);
}

void BindTransform(const Lua::Module& engine) {
    // The parent setter is a lambda because SetParent takes a second argument that a property
    // assignment cannot supply; C++ fills in its own default there, while the method form restates
    // it as true for scripts. Of the three direction vectors only forward can be assigned; right
    // and up are read-only, as are lossyScale and both matrices.
    engine.Class<Transform, Component>("Transform")
        .Property("parent", &Transform::parent,
                  [](Transform& self, const Ref<Transform>& parent) { self.SetParent(parent); })
        .Property("root", &Transform::root)
        .Property("childCount", &Transform::childCount)
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("lossyScale", &Transform::lossyScale)
        .Property("right", &Transform::right)
        .Property("up", &Transform::up)
        .Property("forward", &Transform::forward, &Transform::SetForward)
        .Property("localToWorldMatrix", &Transform::localToWorldMatrix)
        .Property("worldToLocalMatrix", &Transform::worldToLocalMatrix)
        .Method("SetParent", &Transform::SetParent, Defaults(true))
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("Translate", &Transform::Translate)
        .Method("Rotate", &Transform::Rotate)
        .Method("RotateAround", &Transform::RotateAround)
        .Method("LookAt", &Transform::LookAt, Defaults(kUp))
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("TransformVector", &Transform::TransformVector)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("InverseTransformVector", &Transform::InverseTransformVector)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

}  // namespace

void BindEngineScene(const Modules& modules) {
    BindObjects(modules.engine);
    BindTransform(modules.engine);

    modules.engine.Table("LayerMask")
        .Static("NameToLayer", &Layers::NameToLayer)
        .Static("LayerToName", &Layers::LayerToName)
        .Static("GetMask", [](const Lua::Arguments& names) {
            // Starting from 0 means that a call without names returns 0.
            int mask = 0;
            // Looks up each name by itself and merges the bits, so any number of names works and a
            // repeated one changes nothing. If two names give 4 and 32, the result is 36.
            for (const LuaValue& name : names) mask |= Layers::GetMask({Lua::As<std::string>(name)});
            return mask;
        });
}

}  // namespace Tavlo
