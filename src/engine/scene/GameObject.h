#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Morvex {

class Scene;

/// Components to visit while hooks change the originals. It borrows from a shared stack, so it allocates nothing once
/// that has grown, and only the newest snapshot may be added to.
class ComponentSnapshot {
public:
    ComponentSnapshot();
    ~ComponentSnapshot() { _stack.resize(_begin); }
    ComponentSnapshot(const ComponentSnapshot&) = delete;

    void Add(const std::vector<Component*>& components) {
        _stack.insert(_stack.end(), components.begin(), components.end());
    }

    /// Calls `visit` for those that are a T and still alive.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t i = _begin, end = _stack.size(); i < end; ++i) {
            T* target = _stack[i]->IsAlive() ? dynamic_cast<T*>(_stack[i]) : nullptr;
            if (target) visit(*target);
        }
    }

private:
    std::vector<Component*>& _stack;
    size_t _begin;
};

/// A node of a scene: a name, a layer, a tag, a transform and the other components that it owns.
class GameObject final : public Object {
public:
    /// An active root of the active scene.
    static Ref<GameObject> New(std::string name = "GameObject");
    /// The same, with a parent if one is given, at that parent's origin.
    static Ref<GameObject> New(std::string name, const Ref<Transform>& parent);
    /// These find active objects only. A path of names with a leading "/" starts at a root.
    static Ref<GameObject> Find(std::string_view path);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    const Ref<Transform>& transform() const { return _transform; }
    Ref<Scene> scene() const;
    /// Makes the object a root of `scene`, with its local position, rotation and scale as they are.
    void MoveToScene(Scene& scene);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return _layer; }
    /// Throws unless it is from 0 to 31.
    void SetLayer(int layer);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    /// On an active object a behaviour's OnCreate and OnEnable have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(MakeComponent<T>()).get());
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// T is a class or an interface. The searches up and down begin with this object. Unless `includeInactive` they
    /// pass over inactive objects: upward those inactive in the hierarchy, downward children that are switched off.
    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FindComponent(ObjectType::Of<T>()));
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindComponentInParent(ObjectType::Of<T>(), includeInactive));
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindComponentInChildren(ObjectType::Of<T>(), includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Select<T>(_components);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Select<T>(CollectComponents(includeInactive));
    }

    /// Calls `message` on each active and enabled behaviour here that implements Interface, logging what it throws.
    /// False when there was none. This is how cameras, physics and the event system reach their listeners.
    template <class Interface, class Message>
    bool Send(Message&& message) const {
        bool received = false;
        ComponentSnapshot snapshot;
        snapshot.Add(_components);
        snapshot.ForEach<Behaviour>([&](Behaviour& behaviour) {
            Interface* receiver = behaviour.isActiveAndEnabled() ? dynamic_cast<Interface*>(&behaviour) : nullptr;
            if (!receiver) return;
            received = true;
            Guarded([&] { message(*receiver); });
        });
        return received;
    }

    /// The same operations for a type chosen at run time.
    Ref<Component> AddComponent(std::unique_ptr<Component> component);
    Component* FindComponent(ObjectType type) const;
    Component* FindComponentInParent(ObjectType type, bool includeInactive) const;
    Component* FindComponentInChildren(ObjectType type, bool includeInactive) const;
    /// Those of this object and all below it, depth first.
    std::vector<Component*> CollectComponents(bool includeInactive) const;
    /// In the order of adding, the transform first.
    const std::vector<Component*>& components() const { return _components; }

private:
    friend class Component;
    friend class HierarchyBuilder;
    friend class Scene;
    friend class Transform;

    GameObject() = default;
    static Ref<GameObject> NewRootOf(Scene& scene, std::string name);

    template <class T>
    static std::vector<Ref<T>> Select(const std::vector<Component*>& components) {
        std::vector<Ref<T>> selected;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) selected.push_back(match);
        }
        return selected;
    }

    /// Joins the component to the object without running any of its hooks.
    Component& Attach(std::unique_ptr<Component> component);
    void SetRootOf(Scene* scene);
    void RefreshActivation();
    void UpdateActiveFlags(ComponentSnapshot& changed);
    void NotifyBehaviours(void (Behaviour::*hook)(), bool recursive);
    void AddActiveComponents(ComponentSnapshot& snapshot, bool recursive) const;
    void Dismantle() override;
    void EndComponents();
    void Unlink();

    Ref<Transform> _transform;
    std::vector<Component*> _components;
    Scene* _rootOf = nullptr;  // only a root knows its scene
    std::list<GameObject*>::iterator _rootEntry;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Morvex
