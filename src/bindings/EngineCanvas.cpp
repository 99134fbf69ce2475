#include "bindings/Binding.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Camera.h"

namespace Tavlo {
namespace {

bool Contains(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
    return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

/// Scripts get whether the view meets the rectangle's plane, and then the point.
template <auto kConvert>
auto Convert(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
    const auto point = kConvert(rect, screenPoint, camera);
    return std::tuple(point.has_value(), point.value_or(typename decltype(point)::value_type()));
}

}  // namespace

void BindEngineCanvas(const Modules& modules) {
    const Lua::Module ui = modules.engine.Sub("UI");

    modules.engine.Class<RectTransform, Transform>("RectTransform")
        .Property("rect", &RectTransform::rect)
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge)
        .Method("GetLocalCorners", [](RectTransform& rect) { return rect.GetLocalCorners(); })
        .Method("GetWorldCorners", [](RectTransform& rect) { return rect.GetWorldCorners(); });
    modules.engine.Sub("RectTransform")
        .Enum<RectTransform::Axis>(
            "Axis", {{"Horizontal", RectTransform::Axis::Horizontal}, {"Vertical", RectTransform::Axis::Vertical}});
    modules.engine.Sub("RectTransform")
        .Enum<RectTransform::Edge>("Edge", {{"Left", RectTransform::Edge::Left},
                                            {"Right", RectTransform::Edge::Right},
                                            {"Top", RectTransform::Edge::Top},
                                            {"Bottom", RectTransform::Edge::Bottom}});

    modules.engine.Table("RectTransformUtility")
        .Static("WorldToScreenPoint", &RectTransformUtility::WorldToScreenPoint)
        .Static("RectangleContainsScreenPoint", &Contains)
        .Static("ScreenPointToLocalPointInRectangle",
                &Convert<RectTransformUtility::ScreenPointToLocalPointInRectangle>)
        .Static("ScreenPointToWorldPointInRectangle",
                &Convert<RectTransformUtility::ScreenPointToWorldPointInRectangle>);

    modules.engine.Sub("EventSystems")
        .Class<UIBehaviour, Behaviour>("UIBehaviour")
        .Method("IsActive", &UIBehaviour::IsActive)
        .Property("rectTransform", &UIBehaviour::rectTransform);

    modules.engine.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                   {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                   {"WorldSpace", RenderMode::WorldSpace}});
    modules.engine.Class<Canvas, UIBehaviour>("Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("pixelRect", &Canvas::pixelRect)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
        .Property("rootCanvas", &Canvas::rootCanvas)
        .Property("isRootCanvas", &Canvas::isRootCanvas)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("sortingLayerName", &Canvas::sortingLayerName, &Canvas::SetSortingLayerName)
        .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::SetSortingLayerID)
        .Static("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases)
        .StaticProperty("willRenderCanvases", &Canvas::willRenderCanvases);
    modules.engine.Sub("Canvas").Delegate("WillRenderCanvases");

    modules.engine.Class<CanvasGroup, UIBehaviour>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    ui.Class<CanvasScaler, UIBehaviour>("CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit);
    ui.Sub("CanvasScaler")
        .Enum<CanvasScaler::ScaleMode>("ScaleMode",
                                       {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    ui.Sub("CanvasScaler")
        .Enum<CanvasScaler::ScreenMatchMode>("ScreenMatchMode",
                                             {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                              {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                              {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});

    ui.Class<GraphicRaycaster, Behaviour>("GraphicRaycaster").Property("eventCamera", &GraphicRaycaster::eventCamera);

    ui.Class<RectMask2D, UIBehaviour>("RectMask2D").Property("padding", &RectMask2D::padding, &RectMask2D::SetPadding);
}

}  // namespace Tavlo
