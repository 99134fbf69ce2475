#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavlo {

struct SceneObject {
    static void Describe(Morvex::Fields<SceneObject>& fields);

    std::string name;  // when empty, the object's own
    Morvex::Ref<Morvex::GameObject> gameObject;
};

/// The named anchor points of the current scene. The locator created last answers, until any locator is destroyed.
class SceneObjectLocator final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SceneObjectLocator>& fields);

    static std::optional<std::vector<Morvex::Ref<Morvex::GameObject>>> GetNodes();
    static Morvex::Ref<Morvex::GameObject> GetNode(int index);
    static Morvex::Ref<Morvex::GameObject> GetNodeByName(std::string_view name);

    std::vector<SceneObject> nodes;

private:
    void OnCreate() override;
    void OnDestroy() override { _instance = nullptr; }

    static inline Morvex::Ref<SceneObjectLocator> _instance;
};

}  // namespace Tavlo
