#include "engine/canvas/Graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/RaycastFilter.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

Rect BoundsOf(const VertexList& mesh) {
    Vector2 min(Math::kInfinity), max(-Math::kInfinity);
    for (const UIVertex& vertex : mesh.vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::FromMinMax(min, max);
}

/// Whether a rectangle in the space of a root canvas holds the centre of a pixel of the screen, which is what drawing
/// fills.
bool LeavesAPixel(const Rect& area, const Canvas& root) {
    const Ref<Camera> camera = root.worldCamera();
    // A canvas in the world that no camera is named for has no pixels to count.
    if (!camera && !root.isOverlay()) return area.width > 0 && area.height > 0;
    const Matrix4x4 toWorld = root.transform()->localToWorldMatrix();
    Vector2 min(Math::kInfinity), max(-Math::kInfinity);
    for (const Vector2 corner : {area.min(), area.max(), Vector2(area.x, area.yMax()), Vector2(area.xMax(), area.y)}) {
        const Vector3 world = Math::MultiplyPoint(toWorld, Vector3(corner, 0));
        const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, world);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const auto centres = [](float from, float to) { return std::ceil(to - 0.5f) - std::ceil(from - 0.5f); };
    return centres(min.x, max.x) > 0 && centres(min.y, max.y) > 0;
}

}  // namespace

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color);
    fields.Add("material", &Graphic::_material);
    fields.Add("raycastTarget", &Graphic::_raycastTarget);
}

Ref<Material> Graphic::defaultGraphicMaterial() { return Material::Shared("Morvex/UI"); }

void Graphic::SetColor(Color color) {
    if (Change(_color, color)) SetVerticesDirty();
}

Ref<Material> Graphic::material() const { return _material ? _material : defaultGraphicMaterial(); }
void Graphic::SetMaterial(const Ref<Material>& material) { _material = material; }
Ref<Texture> Graphic::mainTexture() const { return nullptr; }
Ref<Canvas> Graphic::canvas() const { return Canvas::Above(*transform()); }

/// Asks what the walk of the canvases would find on the way down to this graphic.
bool Graphic::IsShown() const {
    if (!IsActive()) return false;
    // The mesh holds its colour in 8 bits.
    float alpha = Color(Color32(_color)).a * _tint.a, alphaAtCanvas = 0;
    bool groupsEnd = false;
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(this);
    bool masksEnd = !maskable || !maskable->maskable();
    std::vector<const RectMask2D*> masks;
    size_t masksAtCanvas = 0;
    const Canvas* root = nullptr;
    for (const Transform* node = transform().get(); node; node = node->parent().get()) {
        const RectTransform::Parts parts = RectTransform::PartsOf(*node);
        if (parts.canvas && !parts.canvas->IsActive()) return false;
        if (parts.group && !groupsEnd) {
            alpha *= parts.group->alpha();
            groupsEnd = parts.group->ignoreParentGroups();
        }
        // A mask clips what lies below it, up to a canvas where the drawing starts afresh.
        if (parts.mask && node != transform().get() && !masksEnd) masks.push_back(parts.mask);
        // The walk starts at the outermost canvas, so groups and masks above it fade and clip nothing.
        if (parts.canvas) {
            alphaAtCanvas = alpha;
            masksAtCanvas = masks.size();
            root = parts.canvas;
            masksEnd = masksEnd || parts.canvas->overrideSorting();
        }
    }
    if (!root || Color32(Colors::kWhite.WithAlpha(alphaAtCanvas)).a == 0) return false;

    const Transform& space = *root->transform();
    Rect area = RectTransformUtility::Transformed(GetPixelAdjustedRect(),
                                                  space.worldToLocalMatrix() * transform()->localToWorldMatrix());
    masks.resize(masksAtCanvas);
    for (const RectMask2D* mask : masks) area = RectTransformUtility::Intersection(area, mask->ClipIn(space));
    return LeavesAPixel(area, *root);
}

void Graphic::CrossFadeColor(Color tint, float duration) {
    _fade.Stop();
    const Color from = std::exchange(_tint, tint);
    _tintTarget = tint;
    if (duration > 0 && from != tint && IsActive()) _fade = StartRoutine(CoFade(from, duration));
}

Routine Graphic::CoFade(Color from, float duration) {
    for (float time = 0; time < duration; time += Time::unscaledDeltaTime()) {
        _tint = Math::Lerp(from, _tintTarget, time / duration);
        co_await NextFrame();
    }
    _tint = _tintTarget;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    if (!std::exchange(_verticesDirty, true)) Service<CanvasSystem>().QueueRebuild(*this);
    onVerticesDirty.Invoke();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    onLayoutDirty.Invoke();
}

void Graphic::Rebuild() {
    if (!std::exchange(_verticesDirty, false) || !IsActive()) return;
    ++_meshVersion;
    _meshIsClear = true;  // and stays so, undrawn, should anything below throw
    _mesh.Clear();
    OnPopulateMesh(_mesh);

    ComponentSnapshot components;
    components.Add(gameObject()->components());
    for (const bool first : {true, false}) {
        components.ForEach<MeshEffect>([&](MeshEffect& effect) {
            if (effect.comesFirst() == first) Guarded([&] { effect.ModifyMesh(_mesh); });
        });
    }

    const auto namesNone = [this](uint32_t index) { return index >= _mesh.vertices.size(); };
    if (_mesh.indices.size() % 3 != 0 || std::ranges::any_of(_mesh.indices, namesNone)) {
        throw Error("The mesh of \"{}\" has a triangle without its vertices", name());
    }
    _meshBounds = BoundsOf(_mesh);
    _meshIsClear = std::ranges::all_of(_mesh.indices, [this](uint32_t i) { return _mesh.vertices[i].color.a == 0; });
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    bool valid = IsActive() && CanvasGroup::AllAllow(*transform(), &CanvasGroup::blocksRaycasts);
    for (Ref<Transform> node = transform(); valid && node; node = node->parent()) {
        node->gameObject()->Send<ICanvasRaycastFilter>(
            [&](ICanvasRaycastFilter& filter) { valid &= filter.IsRaycastLocationValid(screenPoint, eventCamera); });
        const Canvas* canvas = RectTransform::PartsOf(*node).canvas;
        if (canvas && canvas->overrideSorting()) break;
    }
    return valid;
}

void Graphic::OnPopulateMesh(VertexList& mesh) { mesh.AddQuad(GetPixelAdjustedRect(), _color); }

void Graphic::OnEnable() {
    Graphic** link = &rectTransform()->parts.graphic;
    while (*link && *link != this) link = &(*link)->_next;
    *link = this;
    SetAllDirty();
}

void Graphic::OnDisable() {
    Graphic** link = &rectTransform()->parts.graphic;
    while (*link && *link != this) link = &(*link)->_next;
    *link = std::exchange(_next, nullptr);
    _depth = -1;
    CrossFadeColor(_tintTarget, 0);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }
void Graphic::OnRectTransformDimensionsChange() { SetAllDirty(); }
void Graphic::OnCanvasHierarchyChanged() { SetAllDirty(); }

void MaskableGraphic::Describe(Fields<MaskableGraphic>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("maskable", &MaskableGraphic::_maskable);
}

std::optional<Rect> MaskableGraphic::TakeClip(const std::optional<Rect>& clip) {
    if (Change(_clip, _maskable ? clip : std::nullopt)) {
        Guarded([this] { SetClipRect(_clip.value_or(Rect()), _clip.has_value()); });
    }
    return _clip;
}

}  // namespace Morvex
