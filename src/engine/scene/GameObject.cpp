#include "engine/scene/GameObject.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Morvex {
namespace {

struct SnapshotStack {
    std::vector<Component*> components;
};

/// Visits the active objects below `object`, depth first, until `visit` returns true.
template <class Visit>
bool VisitActive(GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    for (const Ref<Transform>& child : object.transform()->children()) {
        if (VisitActive(*child->gameObject(), visit)) return true;
    }
    return false;
}

template <class Visit>
void VisitAllActive(Visit visit) {
    auto scenes = Scene::loaded();
    scenes.insert(scenes.begin(), Scene::persistent());
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<GameObject>& root : scene->GetRootGameObjects()) {
            if (VisitActive(*root, visit)) return;
        }
    }
}

void Collect(const GameObject& object, bool includeInactive, std::vector<Component*>& found) {
    found.insert(found.end(), object.components().begin(), object.components().end());
    for (const Ref<Transform>& child : object.transform()->children()) {
        if (includeInactive || child->gameObject()->activeSelf()) Collect(*child->gameObject(), includeInactive, found);
    }
}

}  // namespace

ComponentSnapshot::ComponentSnapshot() : _stack(Service<SnapshotStack>().components), _begin(_stack.size()) {}

Ref<GameObject> GameObject::New(std::string name) { return NewRootOf(*Scene::active(), std::move(name)); }

Ref<GameObject> GameObject::New(std::string name, const Ref<Transform>& parent) {
    const Ref<GameObject> object = New(std::move(name));
    object->transform()->SetParent(parent, false);
    return object;
}

Ref<GameObject> GameObject::NewRootOf(Scene& scene, std::string name) {
    auto* object = new GameObject();
    Adopt(std::unique_ptr<Object>(object));
    object->SetName(std::move(name));
    object->Attach(MakeComponent<Transform>());
    object->SetRootOf(&scene);
    object->_activeInHierarchy = !scene.isDormant();
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot);
    const std::string_view first = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(first.size() + 1, path.size()));

    Ref<GameObject> found;
    VisitAllActive([&](GameObject& object) {
        if (object.name() != first || (fromRoot && object.transform()->parent())) return false;
        const Ref<Transform> end = object.transform()->Find(path);
        if (end && end->gameObject()->activeInHierarchy()) found = end->gameObject();
        return found != nullptr;
    });
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Ref<GameObject> found;
    VisitAllActive([&](GameObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    VisitAllActive([&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return false;
    });
    return found;
}

Ref<Scene> GameObject::scene() const { return _transform->root()->gameObject()->_rootOf; }

void GameObject::MoveToScene(Scene& scene) {
    _transform->SetParent(nullptr, false);
    if (!IsAlive() || _transform->parent() || !scene.IsAlive()) return;  // a hook had other plans
    SetRootOf(&scene);
    RefreshActivation();
}

void GameObject::SetRootOf(Scene* scene) {
    if (scene == _rootOf) return;
    if (_rootOf) _rootOf->_roots.erase(_rootEntry);
    _rootOf = scene;
    if (_rootOf) _rootEntry = _rootOf->_roots.insert(_rootOf->_roots.end(), this);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    const Ref<Transform> parent = IsAlive() ? _transform->parent() : nullptr;
    RefreshActivation();
    // To what arranges the children, one that is shown or hidden has come or gone.
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw Error("There is no layer {}", layer);
    _layer = layer;
}

Ref<Component> GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!dynamic_cast<Transform*>(component.get())) component->AddRequiredComponents(*this);
    if (!IsAlive()) throw Error("A component cannot be added to the destroyed object \"{}\"", name());
    Component& added = Attach(std::move(component));
    const Ref<Component> result = &added;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) behaviour->SyncWithState();
    return result;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    auto* transform = dynamic_cast<Transform*>(component.get());
    if (transform && _transform) {
        const Transform& present = *_transform;
        if (typeid(*transform) == typeid(Transform) || typeid(*transform) == typeid(present)) return *_transform;
    }

    Component& added = *component;
    added._gameObject = this;
    Adopt(std::move(component));
    if (transform && _transform) {
        _components.front() = transform;
        transform->Replace(*_transform);
    } else {
        _components.push_back(&added);
        if (transform) _transform = transform;
    }
    return added;
}

Component* GameObject::FindComponent(ObjectType type) const {
    for (Component* component : _components) {
        if (type.matches(*component)) return component;
    }
    return nullptr;
}

Component* GameObject::FindComponentInParent(ObjectType type, bool includeInactive) const {
    for (const Transform* step = _transform.get(); step; step = step->parent().get()) {
        const GameObject& object = *step->gameObject();
        Component* found = includeInactive || object._activeInHierarchy ? object.FindComponent(type) : nullptr;
        if (found) return found;
    }
    return nullptr;
}

Component* GameObject::FindComponentInChildren(ObjectType type, bool includeInactive) const {
    if (Component* found = FindComponent(type)) return found;
    for (const Ref<Transform>& child : _transform->children()) {
        const GameObject& object = *child->gameObject();
        if (!includeInactive && !object._activeSelf) continue;
        if (Component* found = object.FindComponentInChildren(type, includeInactive)) return found;
    }
    return nullptr;
}

std::vector<Component*> GameObject::CollectComponents(bool includeInactive) const {
    std::vector<Component*> found;
    Collect(*this, includeInactive, found);
    return found;
}

void GameObject::RefreshActivation() {
    // All flags first, so that every hook sees the hierarchy as it now is.
    ComponentSnapshot changed;
    if (IsAlive()) UpdateActiveFlags(changed);
    changed.ForEach<Behaviour>([](Behaviour& behaviour) { behaviour.SyncWithState(); });
}

void GameObject::UpdateActiveFlags(ComponentSnapshot& changed) {
    const Ref<Transform>& parent = _transform->parent();
    const bool placeIsActive = parent ? parent->gameObject()->_activeInHierarchy : _rootOf && !_rootOf->isDormant();
    const bool active = placeIsActive && _activeSelf && !IsBeingDestroyed();
    if (std::exchange(_activeInHierarchy, active) == active) return;
    changed.Add(_components);
    for (const Ref<Transform>& child : _transform->children()) child->gameObject()->UpdateActiveFlags(changed);
}

void GameObject::NotifyBehaviours(void (Behaviour::*hook)(), bool recursive) {
    ComponentSnapshot snapshot;
    AddActiveComponents(snapshot, recursive);
    snapshot.ForEach<Behaviour>([hook](Behaviour& behaviour) {
        if (behaviour._created) Guarded([&] { (behaviour.*hook)(); });
    });
}

void GameObject::AddActiveComponents(ComponentSnapshot& snapshot, bool recursive) const {
    if (!_activeInHierarchy) return;
    snapshot.Add(_components);
    if (!recursive) return;
    for (const Ref<Transform>& child : _transform->children()) child->gameObject()->AddActiveComponents(snapshot, true);
}

// All of the hierarchy is disabled, then told of its end from the top down, and only then taken apart. An OnDestroy can
// so still reach its relatives, and rescue a child by giving it another parent.
void GameObject::Dismantle() {
    RefreshActivation();

    std::vector<GameObject*> doomed{this};
    for (size_t known = 0; known < doomed.size();) {
        known = doomed.size();
        for (size_t i = 0; i < doomed.size(); ++i) {
            doomed[i]->EndComponents();
            for (const Ref<Transform>& child : doomed[i]->_transform->children()) {
                GameObject& object = *child->gameObject();
                if (object.IsBeingDestroyed()) continue;
                object.MarkBeingDestroyed();
                doomed.push_back(&object);
            }
        }
    }

    const Ref<Transform> parent = _transform->parent();
    for (auto object = doomed.rbegin(); object != doomed.rend(); ++object) (*object)->Unlink();
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::EndComponents() {
    const std::vector<Component*> newestFirst(_components.rbegin(), _components.rend());
    for (Component* component : newestFirst) {
        component->MarkBeingDestroyed();
        component->End();
    }
}

void GameObject::Unlink() {
    // Children that are left belong to another destruction, further up the call stack.
    while (!_transform->children().empty()) _transform->children().back()->Link(nullptr);
    _transform->Link(nullptr);
    SetRootOf(nullptr);
    for (Component* component : _components) component->Bury();
    _components.clear();
    Bury();
}

}  // namespace Morvex
