#pragma once

#include <list>
#include <vector>

#include "engine/scene/Object.h"

namespace Morvex {

class GameObject;

/// A set of root objects that are unloaded together, by destroying the scene.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    /// Where new objects go. Made on demand when there is none.
    static Ref<Scene> active();
    static void SetActive(Scene& scene);
    /// Holds the objects that survive scene loads. At quit it goes last, its newest root first.
    static Ref<Scene> persistent();
    /// Holds templates and hierarchies under construction. Nothing in it is active, whatever its own flag says.
    static Ref<Scene> dormant();
    /// Without the two above, oldest first.
    static std::vector<Ref<Scene>> loaded();
    /// For the engine, at quit.
    static void DestroyAll();

    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    bool isDormant() const { return _dormant; }

private:
    friend class GameObject;

    void OnDestroy() override;

    std::list<GameObject*> _roots;
    bool _dormant = false;
};

/// Moves the object's root to the persistent scene.
void DontDestroyOnLoad(const Ref<GameObject>& object);

}  // namespace Morvex
