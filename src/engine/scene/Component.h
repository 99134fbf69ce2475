#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Morvex {

class GameObject;
class Transform;
template <class T>
class Fields;

/// A part of a scene object. It goes when that object does. Most components derive from Behaviour.
class Component : public Object {
public:
    /// A class with stored fields hides this with its own; see Fields.h.
    static void Describe(Fields<Component>&) {}

    const Ref<GameObject>& gameObject() const { return _gameObject; }
    const Ref<Transform>& transform() const;
    /// A component goes by its scene object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;

    /// These look from the component's scene object; GameObject.h describes and defines them.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    /// Adds what the component cannot work without, with GetOrAddComponent. Runs before it is created.
    virtual void AddRequiredComponents(GameObject&) {}
    /// Loading or copying has set the stored fields of every component in the hierarchy. The place to derive other
    /// state from them, and to throw when they make no sense.
    virtual void OnFieldsSet() {}

    void Dismantle() override;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class HierarchyBuilder;
    template <class T>
    friend class SingleInstance;

    /// Runs OnDestroy if it is due.
    virtual void End();

    Ref<GameObject> _gameObject;
    bool _ended = false;
};

/// Makes a component, for code that picks the class at run time.
using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::unique_ptr<Component>(new T());
}

}  // namespace Morvex
