#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Animator;
class Mesh;
class NavMeshAgent;
}  // namespace Morvex

namespace Tavlo {

class MainCameraController;

/// Lets an author walk an avatar through a scene: the input axes move it, and a shift-click puts it where it hits the
/// navigation mesh.
class ScenePreviewController final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ScenePreviewController>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void CreateActor();
    void Walk();
    std::optional<Morvex::Vector3> Project(Morvex::Vector2 screenPosition) const;

    float _moveSpeed = 5;
    std::string _layerName = "NavMesh";
    Morvex::Ref<Morvex::GameObject> _mainCameraTemplate;
    Morvex::Ref<Morvex::GameObject> _avatarRootTemplate;
    std::vector<Morvex::Ref<Morvex::GameObject>> _avatarPartTemplates;

    Morvex::Ref<MainCameraController> _mainCameraController;
    Morvex::Ref<Morvex::NavMeshAgent> _agent;
    Morvex::Ref<Morvex::Animator> _animator;
    Morvex::Ref<Morvex::GameObject> _ground;
    Morvex::Ref<Morvex::Mesh> _groundMesh;
};

}  // namespace Tavlo
