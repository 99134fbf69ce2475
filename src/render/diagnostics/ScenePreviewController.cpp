/*
 * Builds a small playable rig for walking through a scene. OnCreate makes the camera rig and the
 * actor, OnStart turns the navigation mesh into a collider that a ray can hit, and OnUpdate walks
 * the actor and handles the shift-click. If the rig or the avatar template is missing, no actor is
 * made, and the empty `_agent` then keeps OnUpdate idle.
 */
#include "render/diagnostics/ScenePreviewController.h"

#include "character/camera/MainCameraController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"
#include "render/diagnostics/TestComponents.h"

namespace Tavlo {

using namespace Morvex;

void ScenePreviewController::Describe(Fields<ScenePreviewController>& fields) {
    fields.Add("_moveSpeed", &ScenePreviewController::_moveSpeed);
    fields.Add("_layerName", &ScenePreviewController::_layerName);
    fields.Add("_mainCameraTemplate", &ScenePreviewController::_mainCameraTemplate);
    fields.Add("_avatarRootTemplate", &ScenePreviewController::_avatarRootTemplate);
    fields.Add("_avatarPartTemplates", &ScenePreviewController::_avatarPartTemplates);
}

void ScenePreviewController::OnCreate() {
    if (_mainCameraTemplate) {
        _mainCameraController =
            Instantiate(*_mainCameraTemplate, transform())->GetComponentInChildren<MainCameraController>();
    }
    if (!_mainCameraController || !_avatarRootTemplate)
        return Log::Error("The scene preview \"{}\" needs a camera rig and an avatar", name());
    CreateActor();
}

// Expects a camera controller and an avatar root template, both of which OnCreate has checked.
void ScenePreviewController::CreateActor() {
    const Ref<GameObject> actor = GameObject::New("ActorRoot", transform());
    _agent = actor->AddComponent<NavMeshAgent>();
    // The agent moves the actor, so gravity is turned off and doesn't pull against it.
    actor->AddComponent<Rigidbody>()->useGravity = false;
    const Ref<CapsuleCollider> body = actor->AddComponent<CapsuleCollider>();
    // A height of 8 around a centre at 4 puts the foot of the capsule at 0, the actor's origin.
    body->SetHeight(8);
    body->SetCenter({0, 4, 0});

    const Ref<Transform> focus = GameObject::New("CameraFocus", actor->transform())->transform();
    focus->SetLocalPosition({0, 1.4f, 0});
    _mainCameraController->SetFocusTrans(focus);

    const Ref<GameObject> avatar = Instantiate(*_avatarRootTemplate, actor->transform());
    avatar->SetActive(true);
    avatar->SetName("avatar");
    _animator = avatar->GetComponentInChildren<Animator>();
    actor->AddComponent<SwimTest>()->animator = _animator;
    // Empty entries in the list of parts are skipped.
    for (const Ref<GameObject>& part : _avatarPartTemplates) {
        if (part) Instantiate(*part, actor->transform())->SetActive(true);
    }
}

// The navigation mesh is only data, so its triangles are copied into a mesh with a collider. The
// object goes on the layer `_layerName`, the same one that Project filters by; if the two
// differed, a click would miss the ground.
void ScenePreviewController::OnStart() {
    const NavMeshTriangulation walkable = NavMesh::CalculateTriangulation();
    _groundMesh = Create<Mesh>();
    _groundMesh->SetVertices(walkable.vertices);
    _groundMesh->SetTriangles(walkable.indices);
    _ground = GameObject::New("NavMesh");
    _ground->SetLayer(Layers::NameToLayer(_layerName));
    _ground->AddComponent<MeshCollider>()->SetSharedMesh(_groundMesh);
}

void ScenePreviewController::OnUpdate() {
    if (!_agent || !_mainCameraController) return;
    Walk();
    if (!Input::GetMouseButtonUp(0) || !Input::GetKey(KeyCode::LeftShift)) return;
    // The agent goes on from wherever its object is put.
    if (const auto point = Project(Input::mousePosition())) _agent->transform()->SetPosition(*point);
}

// The ground was made without a parent, so it isn't removed along with this object, and its mesh
// is a separate object that needs its own call.
void ScenePreviewController::OnDestroy() {
    Destroy(_ground);
    Destroy(_groundMesh);
}

// Steers relative to the camera. Any input past the dead zone gives full speed, as the direction
// is normalized: both axes at 1 would otherwise be about 1.41 times as fast as one.
void ScenePreviewController::Walk() {
    constexpr float kDeadZone = 0.1f;
    const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
    const bool moving = std::abs(h) >= kDeadZone || std::abs(v) >= kDeadZone;
    const Transform& rig = *_mainCameraController->transform();
    // Multiplying by (1, 0, 1) drops the height, so a camera that looks down doesn't drive the
    // actor into the ground.
    const Vector3 direction = (v * rig.forward() + h * rig.right()) * Vector3(1, 0, 1);

    _agent->SetVelocity(moving ? Math::Normalized(direction) * _moveSpeed : Vector3(0));
    // Only done while moving: at rest the direction may be zero, and the actor keeps the way it
    // last faced.
    if (moving) _agent->transform()->SetForward(direction);
    if (_animator) _animator->SetFloat("speed", moving ? _moveSpeed : 0);
}

std::optional<Vector3> ScenePreviewController::Project(Vector2 screenPosition) const {
    // Brings physics up to date with the transforms before the ray is cast.
    Physics::SyncTransforms();
    const Ray ray = _mainCameraController->mainCamera()->ScreenPointToRay(screenPosition);
    // Only the ground's layer counts, so walls and the actor's own capsule don't block the click
    // unless they share it. A miss within 1000 units gives nothing, and the actor stays put.
    const auto nearest = Physics::Raycast(ray, 1000, Layers::GetMask({_layerName}));
    return nearest ? std::optional(nearest->point) : std::nullopt;
}

}  // namespace Tavlo
