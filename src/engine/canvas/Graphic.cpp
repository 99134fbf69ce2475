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
#include "engine/canvas/layout/Layout.h"
#include "engine/graphics/Camera.h"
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

/// A flat, convex polygon: what is left of it where a linear function of its points is 0 or more.
template <class Point, class Side>
void KeepWhere(std::vector<Point>& polygon, Side side) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = side(from), b = side(to);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(Math::Lerp(from, to, a / (a - b)));
    }
    polygon = std::move(kept);
}

/// Whether a convex polygon in the space of a root canvas holds the centre of a pixel of the screen, which is what
/// drawing fills. The camera sees it in depth, as the drawing does: turned away from the canvas's plane, it is not flat
/// on it.
bool LeavesAPixel(const std::vector<Vector3>& area, const Canvas& root) {
    const Ref<Camera> camera = root.worldCamera();
    const Matrix4x4 toWorld = root.transform()->localToWorldMatrix();
    std::vector<Vector2> points;
    if (!camera) {
        // Over the screen, the world's units are pixels. A canvas in the world is measured on its own plane, however
        // it is turned.
        for (const Vector3& point : area) {
            points.emplace_back(root.isOverlay() ? Math::MultiplyPoint(toWorld, point) : point);
        }
    } else {
        // Cut at the near and the far plane, before the points are divided by their depth.
        std::vector<Vector4> clipped;
        const Matrix4x4 toClip = camera->worldToClipMatrix() * toWorld;
        for (const Vector3& point : area) clipped.push_back(toClip * Vector4(point, 1));
        KeepWhere(clipped, [](const Vector4& point) { return point.w + point.z; });
        KeepWhere(clipped, [](const Vector4& point) { return point.w - point.z; });
        const Rect pixels = camera->pixelRect();
        for (const Vector4& point : clipped) {
            points.push_back(pixels.min() + (Vector2(point) / point.w * 0.5f + 0.5f) * pixels.size());
        }
    }
    Vector2 min(Math::kInfinity), max(-Math::kInfinity);
    for (const Vector2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // A canvas in the world that no camera is named for has no pixels to count.
    if (!camera && !root.isOverlay()) return max.x > min.x && max.y > min.y;
    // The centres from `from` up to, but not including, `to`.
    const auto first = [](double from) { return std::ceil(from - 0.5); };
    const auto centres = [&](double from, double to) { return first(to) - first(from); };
    if (!(centres(min.x, max.x) > 0 && centres(min.y, max.y) > 0)) return false;
    // A shape taller than any screen is taken to be seen, as its bounds say, rather than walked row by row.
    constexpr double kMaxRows = 1 << 16;
    if (centres(min.y, max.y) > kMaxRows) return true;
    // A turned sliver can pass between the centres that its bounds hold, so each row of centres is tried across the
    // polygon itself.
    for (double row = first(min.y); row < first(max.y); ++row) {
        const double y = row + 0.5;
        double from = Math::kInfinity, to = -Math::kInfinity;
        for (size_t i = 0; i < points.size(); ++i) {
            Vector2 a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= y) == (b.y <= y)) continue;
            // Each edge is taken upwards, so that the two sides of a shape turned into a line meet exactly.
            if (a.y > b.y) std::swap(a, b);
            const double x = a.x + (double(b.x) - a.x) * (y - a.y) / (double(b.y) - a.y);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        if (centres(from, to) > 0) return true;
    }
    return false;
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

    // Masks clip on the canvas's plane, where the drawing compares each fragment's place with their rectangles.
    const Transform& space = *root->transform();
    const Matrix4x4 toRoot = space.worldToLocalMatrix() * transform()->localToWorldMatrix();
    const Rect rect = GetPixelAdjustedRect();
    std::vector<Vector3> area;
    for (const Vector2 corner : {rect.min(), Vector2(rect.xMax(), rect.y), rect.max(), Vector2(rect.x, rect.yMax())}) {
        area.push_back(Math::MultiplyPoint(toRoot, Vector3(corner, 0)));
    }
    masks.resize(masksAtCanvas);
    for (const RectMask2D* mask : masks) {
        const Rect clip = mask->ClipIn(space);
        KeepWhere(area, [&](const Vector3& point) { return point.x - clip.x; });
        KeepWhere(area, [&](const Vector3& point) { return clip.xMax() - point.x; });
        KeepWhere(area, [&](const Vector3& point) { return point.y - clip.y; });
        KeepWhere(area, [&](const Vector3& point) { return clip.yMax() - point.y; });
    }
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
