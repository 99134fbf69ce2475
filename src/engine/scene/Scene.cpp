/*
 * Keeps the register of scenes and settles which one is active. A shared record lists scenes in
 * order of creation and also names the active, persistent and dormant ones, which are made when
 * first asked for. Destroying a scene destroys its root objects with it.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Service.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

struct Scenes {
    std::vector<Ref<Scene>> all;
    Ref<Scene> active, persistent, dormant;
};

// Refs to a scene still work while it is being destroyed, so the second test is needed to keep it
// from being chosen as active.
bool IsUsable(const Ref<Scene>& scene) { return scene && !scene->IsBeingDestroyed(); }

}  // namespace

Scene::Scene(std::string name) {
    SetName(std::move(name));
    auto& all = Service<Scenes>().all;
    // Destroyed scenes leave empty Refs in the list until the next scene is made; loaded() filters
    // them out meanwhile.
    std::erase(all, nullptr);
    all.push_back(this);
}

Ref<Scene> Scene::active() {
    Ref<Scene>& scene = Service<Scenes>().active;
    if (!IsUsable(scene)) {
        const auto others = loaded();
        // The newest loaded scene takes over, and an unnamed one is made only if there is none.
        scene = others.empty() ? Create<Scene>("") : others.back();
    }
    return scene;
}

void Scene::SetActive(Scene& scene) { Service<Scenes>().active = &scene; }

Ref<Scene> Scene::persistent() {
    Ref<Scene>& scene = Service<Scenes>().persistent;
    if (!scene) scene = Create<Scene>("Persistent");
    return scene;
}

Ref<Scene> Scene::dormant() {
    Ref<Scene>& scene = Service<Scenes>().dormant;
    if (!scene) {
        scene = Create<Scene>("Dormant");
        scene->_dormant = true;
    }
    return scene;
}

std::vector<Ref<Scene>> Scene::loaded() {
    const Scenes& scenes = Service<Scenes>();
    auto found = scenes.all;
    std::erase_if(found, [&](const Ref<Scene>& scene) {
        return !IsUsable(scene) || scene == scenes.persistent || scene == scenes.dormant;
    });
    return found;
}

void Scene::DestroyAll() {
    for (const Ref<Scene>& scene : loaded()) DestroyImmediate(scene);
    DestroyImmediate(Service<Scenes>().persistent);
    DestroyImmediate(Service<Scenes>().dormant);
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const { return {_roots.begin(), _roots.end()}; }

void Scene::OnDestroy() {
    // DestroyImmediate does nothing for a root whose destruction has begun. Such a root is
    // detached instead, or this loop would never end.
    while (!_roots.empty()) {
        GameObject& root = *_roots.back();
        // A root whose own hook destroys the scene is already on its way out.
        root.IsBeingDestroyed() ? root.SetRootOf(nullptr) : DestroyImmediate(&root);
    }
}

void DontDestroyOnLoad(const Ref<GameObject>& object) {
    object->transform()->root()->gameObject()->MoveToScene(*Scene::persistent());
}

}  // namespace Morvex
