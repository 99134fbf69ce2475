/*
 * Paints strokes onto skinned characters and lets the fresh paint run down for a moment. A mouse
 * ray that hits something becomes a stroke, which goes to the scene painter for ground or to the
 * character's QmrRolePainter. That one renders its meshes with the brush material into a texture
 * per mesh and hands the texture to the mesh's own material. It keeps the last stroke and stamps
 * it again, a little lower, over the next updates.
 */
#include "render/ground/QmrRolePainter.h"

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "render/ground/QmrScenePainter.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr PropertyId kRoleDecalTexture = "_RoleDecalTexture";
constexpr int kRestamps = 5;
constexpr float kStep = 0.05f;  // seconds, and also units: paint runs down one unit a second
constexpr float kCameraReach = 10;

struct RoleBrush {
    Ref<Material> mat;
};

// The camera is shared with other users, so everything this pass relies on is set here before each
// stroke.
Ref<Camera> AimCamera(const BrushStroke& stroke, int cullingMask) {
    const Ref<Camera> camera = CameraCommon::GetCmpCamera();
    camera->backgroundColor = Colors::kClear;
    // Without clearing, a new stroke is added to the paint already in the texture.
    camera->clearFlags = CameraClearFlags::Nothing;
    camera->orthographic = true;
    camera->orthographicSize = kCameraReach;
    camera->cullingMask = cullingMask;
    camera->allowHDR = false;
    // Backs off along the ray, so that parts of the mesh lying a little behind the stroke's origin
    // are still in view.
    camera->transform()->SetPosition(stroke.origin - kCameraReach * stroke.direction);
    camera->transform()->SetForward(stroke.direction);
    return camera;
}

}  // namespace

void QmrRolePainter::OnStart() {
    for (const auto& renderer : GetComponentsInChildren<SkinnedMeshRenderer>()) {
        _skinnedMeshRenderers.push_back({renderer, Create<RenderTexture>(size, size)});
    }
}

void QmrRolePainter::OnDestroy() {
    for (const auto& [renderer, rt] : _skinnedMeshRenderers) Destroy(rt);
}

void QmrRolePainter::Paint(const BrushStroke& stroke) {
    // A new stroke replaces one that is still running down; the older one stops where it is.
    flowData = {stroke, kRestamps};
    PaintToMesh(stroke);
}

void QmrRolePainter::OnUpdate() {
    // The clock advances only while stamps remain, because the first test ends the condition
    // early.
    if (flowData.count <= 0 || (_time += Time::deltaTime()) <= kStep) return;
    // Several steps due at once are merged into one stamp. With 0.12 seconds gathered, 2 steps are
    // taken: the count drops from 5 to 3, the origin sinks by 0.1, and 0.02 seconds are carried
    // over.
    const int steps = Math::TruncateToInt(_time / kStep);
    flowData.count -= steps;
    flowData.origin.y -= kStep * steps;
    _time -= kStep * steps;
    PaintToMesh(flowData);
}

void QmrRolePainter::PaintToMesh(const BrushStroke& stroke) const {
    Ref<Material>& mat = Service<RoleBrush>().mat;
    if (!mat) mat = Material::New("Qmr/Painter/Role Brush");
    stroke.ApplyTo(*mat);
    const SingleMorvexLayer paintLayer = QmrScenePainter::Instance()->paintLayer;
    const Ref<Camera> camera = AimCamera(stroke, paintLayer.Mask());

    for (const auto& [renderer, rt] : _skinnedMeshRenderers) {
        // The test for a material also ensures that `materials` has a front entry to receive the
        // texture.
        if (!renderer || !renderer->sharedMaterial()) continue;
        GameObject& object = *renderer->gameObject();
        const std::vector<Ref<Material>> materials = renderer->sharedMaterials();
        const int layer = object.layer();
        // The camera sees only the paint layer, so the mesh is moved there for one render, wearing
        // the brush as its sole material. Layer and materials are saved first and put back
        // afterwards, or the character would stay on that layer, drawn with the brush.
        object.SetLayer(paintLayer.LayerIndex());
        renderer->SetSharedMaterials({mat});
        camera->targetTexture = rt;
        Guarded([&] { camera->Render(); });

        materials.front()->SetTexture(kRoleDecalTexture, rt);
        object.SetLayer(layer);
        if (renderer) renderer->SetSharedMaterials(materials);
    }
}

void RayCastPaint::Describe(Fields<RayCastPaint>& fields) {
    fields.Add("size", &RayCastPaint::size);
    fields.Add("mainCamera", &RayCastPaint::mainCamera);
    fields.Add("color", &RayCastPaint::color);
    fields.Add("brush", &RayCastPaint::brush);
    fields.Add("playerLayer", &RayCastPaint::playerLayer);
    fields.Add("groundLayrs", &RayCastPaint::groundLayrs);
}

void RayCastPaint::OnStart() { QmrScenePainter::Instance(); }

void RayCastPaint::OnUpdate() {
    if (!mainCamera) mainCamera = Camera::main();
    // Paints in each frame while the button is held, so a character that stays under the pointer
    // has its run-down restarted again and again.
    if (mainCamera && Input::GetMouseButton(0)) Paint(mainCamera->ScreenPointToRay(Input::mousePosition()));
}

void RayCastPaint::Paint(const Ray& ray) const {
    const auto hit = Physics::Raycast(ray);
    if (!hit) return;
    // The stroke starts at the ray's origin, not at the point that was hit; of the hit, only the
    // normal is used.
    const BrushStroke stroke{color, ray.origin, ray.direction, hit->normal, size, brush};
    const GameObject& object = *hit->collider->gameObject();
    const Ref<MeshRenderer> ground = object.GetComponent<MeshRenderer>();
    // Ground is chosen by a mask of layers and needs a MeshRenderer; a character must be on
    // exactly the player layer. An object that fits both counts as ground.
    if (ground && LayerMaskExt::Contains(groundLayrs, object.layer())) {
        QmrScenePainter::Instance()->Paint(stroke, *ground);
    } else if (object.layer() == playerLayer.LayerIndex()) {
        // The collider may sit on a child of the character, so the painter is looked for upwards.
        if (const auto role = object.GetComponentInParent<QmrRolePainter>()) role->Paint(stroke);
    }
}

void Painter::Describe(Fields<Painter>& fields) {
    fields.Add("mat", &Painter::mat);
    fields.Add("rt", &Painter::rt);
    fields.Add("cam", &Painter::cam);
}

}  // namespace Tavlo
