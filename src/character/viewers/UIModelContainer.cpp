/*
 * Draws a stage of its own into temporary render targets and shows the result in a raw image.
 * OnCreate prepares the material and the cameras; enabling borrows the targets and wakes the
 * stage, and disabling undoes this in reverse. The black camera supplies the picture, and in
 * double mode the white one supplies a second for the material to compare. A change of size or
 * mode swaps the targets. Screen points are turned back into target pixels for hit tests and
 * drags.
 */
#include "character/viewers/UIModelContainer.h"

#include "core/utility/Display.h"
#include "core/utility/SceneHelpers.h"
#include "engine/base/Application.h"
#include "engine/base/Service.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/Physics.h"
#include "engine/postprocess/PostProcessLayer.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kFarPlane = 60;
constexpr float kCameraDepth = -1000;  // ahead of any camera that shows the image
constexpr int kDepthBits = 24;
constexpr int kLargestTarget = 4096;

Ref<RenderTexture> CreateSingleRenderTexture(std::string name, glm::ivec2 size, RenderTextureFormat format) {
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(size.x, size.y, kDepthBits, format);
    target->SetName(std::move(name));
    // Unless TargetSize clamps it, the target matches the image pixel for pixel, so texels need no
    // blending.
    target->SetFilterMode(FilterMode::Point);
    return target;
}

}  // namespace

void UIModelContainer::Describe(Fields<UIModelContainer>& fields) {
    fields.Inherit<UIDragChainBase>();
    fields.Inherit<ModelStage>();
    fields.Add("_fieldOfView", &UIModelContainer::_fieldOfView);
    fields.Add("_enablePostProcess", &UIModelContainer::_enablePostProcess);
    fields.Add("_doubleRender", &UIModelContainer::_doubleRender);
}

// For a container that was put in double mode without ever being created, and so got no OnDestroy.
UIModelContainer::~UIModelContainer() { Destroy(_material); }

void UIModelContainer::AddRequiredComponents(GameObject& object) {
    UIDragChainBase::AddRequiredComponents(object);
    object.GetOrAddComponent<RawImage>();
}

Ref<RawImage> UIModelContainer::rawImage() const { return GetComponent<RawImage>(); }

void UIModelContainer::OnCreate() {
    // The material has to be there before OnEnable, where CreateRenderTextures hands it the white
    // target.
    RefreshMaterial();
    RefreshCameras();
}

void UIModelContainer::OnEnable() {
    UIDragChainBase::OnEnable();
    // The targets come before the stage wakes, and OnDisable puts the stage to sleep before it
    // takes them away, so the cameras are not left drawing without one.
    CreateRenderTextures();
    SetStageActive(true);
}

void UIModelContainer::OnDisable() {
    UIDragChainBase::OnDisable();
    SetStageActive(false);
    ClearRenderTextures();
}

void UIModelContainer::OnLateUpdate() {
    // The exchange stores the new area and returns the old one, so the block runs once for each
    // change.
    if (std::exchange(_safeArea, Screen::safeArea()) != Screen::safeArea()) {
        OnRectTransformDimensionsChange();  // another screen gives the same rectangle other pixels
        RefreshCameraFov();
    }
    // Grading darkens the white background too, which the shader must not take for coverage.
    if (_material)
        _material->SetFloat("_WhiteLevel", std::min(1.f, whiteCamera()->GetComponent<PostProcessLayer>()->gain()));
}

void UIModelContainer::OnDestroy() {
    // A model still on the stage is destroyed along with it, so this is reported unless the whole
    // application is quitting.
    if (_model && !Application::quitRequested()) {
        Log::Error("UIModelContainer:Model Is Not NULL!!! path = {0}",
                   Utility::MakeGameObjectPathInHierarchy(*transform()));
    }
    DestroyStage();
    DestroyImmediate(_material);
}

void UIModelContainer::DragSelf(const PointerEventData& eventData) {
    if (_enableRotate) dragCallback(eventData.delta.x, eventData.delta.y);
}

Ref<Transform> UIModelContainer::modelRoot() {
    struct Stages {
        // The first stage stands at height 1000 and the third, with index 2, at 1000 + 2 * 10 =
        // 1020.
        Row row{"UIModelRoot", "ModelRoot_", {0, 1000, 0}, {0, 10, 0}};
    };
    // A stage made while the container is disabled starts asleep, and OnEnable wakes it.
    return Stage(Service<Stages>().row, isActiveAndEnabled());
}

Ref<Transform> UIModelContainer::modelNode() {
    if (_modelNode) return _modelNode;
    _modelNode = GameObject::New("Model", modelRoot())->transform();
    // Catches up with the offset, scale and angles set before the node existed.
    Place(*_modelNode);
    return _modelNode;
}

Ref<Camera> UIModelContainer::blackCamera() {
    if (!_blackCamera) _blackCamera = CreateCamera("BlackCamera", Colors::kClear);
    return _blackCamera;
}

Ref<Camera> UIModelContainer::whiteCamera() {
    if (!_whiteCamera) _whiteCamera = CreateCamera("WhiteCamera", Colors::kWhite);
    return _whiteCamera;
}

Ref<Camera> UIModelContainer::CreateCamera(std::string name, Color background) {
    const Ref<Camera> camera =
        AddCamera(modelRoot(), std::move(name), kFarPlane, Layers::GetMask({"UIModel", "ActorEffect", "UIWorld"}));
    camera->depth = kCameraDepth;
    camera->clearFlags = CameraClearFlags::SolidColor;
    // Replaces the background from AddCamera; the two cameras have to differ here for the shader
    // to have a difference to read.
    camera->backgroundColor = background;
    const Ref<PostProcessLayer> layer = camera->gameObject()->AddComponent<PostProcessLayer>();
    layer->volumeTrigger = camera->transform();
    layer->volumeLayer = Layers::GetMask({"UIWorld"});
    layer->Init(PostProcessResources::Load("PostProcessResources"));
    layer->SetEnabled(_enablePostProcess);
    return camera;
}

void UIModelContainer::SetModel(const Ref<GameObject>& model) {
    if (model) model->transform()->SetParent(modelNode(), false);
    // The former model is only forgotten. It stays under the node until the caller moves or
    // destroys it, also when `model` is null.
    _model = model;
}

void UIModelContainer::SetFieldOfView(float degrees) {
    _fieldOfView = Math::Clamp(degrees, 1.f, 90.f);
    RefreshCameraFov();
}

void UIModelContainer::SetEnablePostProcess(bool enable) {
    _enablePostProcess = enable;
    // Goes through the members, not the accessors, so that no camera is made just for this; one
    // made later reads the stored flag.
    for (const Ref<Camera>& camera : {_blackCamera, _whiteCamera}) {
        if (camera) camera->GetComponent<PostProcessLayer>()->SetEnabled(enable);
    }
}

void UIModelContainer::SetDoubleRender(bool doubleRender) {
    _doubleRender = doubleRender;
    // The order matters: the material must exist before CreateRenderTextures binds the white
    // target to it, and the old targets go back before new ones are borrowed. A disabled container
    // gets its targets in OnEnable.
    RefreshMaterial();
    RefreshCameras();
    ClearRenderTextures();
    if (isActiveAndEnabled()) CreateRenderTextures();
}

void UIModelContainer::RefreshMaterial() {
    if (!_doubleRender) {
        DestroyImmediate(_material);
    } else if (!_material) {
        _material = Material::New("Tavlo/UI/UIModel");
    }
    rawImage()->SetMaterial(_doubleRender ? _material : nullptr);
}

void UIModelContainer::RefreshCameras() {
    blackCamera();
    // The white camera is made in single mode too and merely switched off, because
    // RefreshCameraFov reads and sets it in both modes.
    whiteCamera()->SetEnabled(_doubleRender);
    RefreshCameraFov();
}

void UIModelContainer::RefreshCameraFov() {
    // Both cameras need the same angle, or the black and white pictures would not match pixel by
    // pixel.
    blackCamera()->fieldOfView = whiteCamera()->fieldOfView =
        Utility::GetAdjustedFieldOfView(*whiteCamera(), _fieldOfView);
}

glm::ivec2 UIModelContainer::TargetSize() const {
    const Vector2 pixels = rectTransform()->rect().size() * Utility::CalcUIToScreen();
    // With a factor of 2, a rectangle of 200.6 by 100 gives 401 by 200 pixels. The clamp turns an
    // empty side into 1 pixel and one of 5000 into 4096.
    return glm::clamp(glm::ivec2(Math::TruncateToInt(pixels.x), Math::TruncateToInt(pixels.y)), 1, kLargestTarget);
}

void UIModelContainer::OnRectTransformDimensionsChange() {
    // No black target means that none are borrowed now, and OnEnable will measure the rectangle
    // itself. An unchanged size keeps the targets.
    if (!_blackRenderTexture || glm::ivec2(_blackRenderTexture->size()) == TargetSize()) return;
    ClearRenderTextures();
    CreateRenderTextures();
}

void UIModelContainer::CreateRenderTextures() {
    blackCamera()->targetTexture = _blackRenderTexture =
        CreateSingleRenderTexture("Black", TargetSize(), RenderTextureFormat::ARGB32);
    rawImage()->SetTexture(_blackRenderTexture);
    if (_doubleRender) {
        // The white picture keeps a single 8-bit channel, where the black one has four.
        whiteCamera()->targetTexture = _whiteRenderTexture =
            CreateSingleRenderTexture("White", TargetSize(), RenderTextureFormat::R8);
        rawImage()->material()->SetTexture("_WhiteTex", _whiteRenderTexture);
    }
    // This is the double-mode material or, in single mode, whatever the image uses without one.
    rawImage()->material()->EnableKeyword("MORVEX_UI_ALPHACLIP");
}

void UIModelContainer::ClearRenderTextures() {
    for (const Ref<Camera>& camera : {_blackCamera, _whiteCamera}) {
        // The cameras let go before the targets return to the pool, or they could draw into a
        // target lent to another user.
        if (camera) camera->targetTexture = nullptr;
    }
    // The emptied member also tells OnRectTransformDimensionsChange that there is nothing to
    // resize.
    RenderTexture::ReleaseTemporary(std::exchange(_blackRenderTexture, nullptr));
    RenderTexture::ReleaseTemporary(std::exchange(_whiteRenderTexture, nullptr));
    // The pool may lend the targets to someone else, so the image shows an empty stage instead.
    if (_material) _material->SetTexture("_WhiteTex", Texture2D::whiteTexture());
    if (const Ref<RawImage> image = rawImage()) image->SetTexture(Texture2D::clearTexture());
}

Vector2 UIModelContainer::ConvertScreenPoint(Vector2 screenPos, const Ref<Camera>& cam, bool allowOutSide) const {
    const RectTransform& area = *rectTransform();
    // Subtracting the minimum moves the origin from the pivot to the lower left corner. In a 200
    // by 100 rectangle with a central pivot, (20, 10) becomes (120, 60), and a factor of 2 makes
    // it pixel (240, 120). If the point can't be projected, the pivot stands in for it.
    Vector2 point = RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPos, cam).value_or(Vector2()) -
                    area.rect().min();
    // Clamped while still in the rectangle's units, so this has to precede the scaling.
    if (!allowOutSide) point = glm::clamp(point, Vector2(), area.rect().size());
    point *= Utility::CalcUIToScreen();
    Log::Info("<color=cyan>screen ({:.2f}, {:.2f}) container ({:.2f}, {:.2f})</color>", screenPos.x, screenPos.y,
              point.x, point.y);
    return point;
}

bool UIModelContainer::HitTest(Vector2 screenPos, const Ref<Camera>& cam, const std::vector<int>& layers) {
    // Points outside are allowed through, since pulling them to the edge could hit a collider that
    // isn't under them.
    const Ray ray = blackCamera()->ScreenPointToRay(ConvertScreenPoint(screenPos, cam, true));
    // An empty list leaves the mask at 0, which matches no layer.
    int layerMask = 0;
    for (const int layer : layers) layerMask |= Layers::MaskOf(layer);
    if (!Physics::Raycast(ray, Math::kInfinity, layerMask)) return false;
    Log::Info("点击命中");
    return true;
}

Vector3 UIModelContainer::ScreenToModelMove(Vector2 curr, Vector2 last, const Ref<Camera>& cam, Transform& target,
                                            bool onlyCalc) {
    const Camera& camera = *blackCamera();
    // Both points are held to the rectangle, so a drag beyond the edge carries the target no
    // further.
    const Vector3 now = camera.ScreenPointToRay(ConvertScreenPoint(curr, cam, false)).direction;
    const Vector3 before = camera.ScreenPointToRay(ConvertScreenPoint(last, cam, false)).direction;
    // The same turn of the ray covers more ground further away: a difference of 0.02 at distance 4
    // is a move of 0.08. The distance is taken before the target moves.
    const Vector3 move = (now - before) * glm::distance(target.position(), camera.transform()->position());
    if (!onlyCalc) target.SetPosition(target.position() + move);
    return move;
}

}  // namespace Tavlo
