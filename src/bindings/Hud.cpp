#include "bindings/Binding.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "text/hud/HudAdjust.h"
#include "text/hud/HudEffectMesh.h"
#include "text/hud/HudImageMesh.h"
#include "text/hud/HudTextMesh.h"

namespace Tavlo {

void BindHud(const Modules& modules) {
    modules.tavlo.Class<HudLayoutElement, Behaviour>("HudLayoutElement")
        .Property("bounds", &HudLayoutElement::bounds)
        .Property("pivot", &HudLayoutElement::pivot, &HudLayoutElement::SetPivot)
        .Field("graphicsDirty", &HudLayoutElement::graphicsDirty)
        .Field("layoutDirty", &HudLayoutElement::layoutDirty)
        .Method("SetAllDirty", &HudLayoutElement::SetAllDirty)
        .Method("UpdateGraphics", &HudLayoutElement::UpdateGraphics)
        .Method("UpdateSelfLayout", &HudLayoutElement::UpdateSelfLayout)
        .Method("UpdateParentLayout", &HudLayoutElement::UpdateParentLayout);
    modules.tavlo.Class<HudAdjust, Behaviour>("HudAdjust")
        .Property("renderCamera", &HudAdjust::renderCamera, &HudAdjust::SetRenderCamera);

    using Order = HudMeshRenderOrder;
    modules.tavlo.Enum<Order>("HudMeshRenderOrder", {{"PreBackImage", Order::PreBackImage},
                                                     {"BackImage", Order::BackImage},
                                                     {"NormalImage", Order::NormalImage},
                                                     {"Text", Order::Text},
                                                     {"FrontText", Order::FrontText},
                                                     {"FrontImage", Order::FrontImage},
                                                     {"CoverImage", Order::CoverImage},
                                                     {"OverlayImage", Order::OverlayImage}});
    modules.tavlo.Class<HudMeshBase, HudLayoutElement>("HudMeshBase")
        .Property("color", &HudMeshBase::color, &HudMeshBase::SetColor)
        .Property("renderOrder", &HudMeshBase::renderOrder, &HudMeshBase::SetRenderOrder)
        .Property("meshFilter", &HudMeshBase::meshFilter)
        .Method("UpdateRendererSortOrder", &HudMeshBase::UpdateRendererSortOrder)
        .Method("DoGenerateMesh", &HudMeshBase::DoGenerateMesh);
    modules.tavlo.Class<HudTextMesh, HudMeshBase>("HudTextMesh")
        .Property("text", &HudTextMesh::text, &HudTextMesh::SetText)
        .Property("font", &HudTextMesh::font, &HudTextMesh::SetFont)
        .Property("overrideMaterial", &HudTextMesh::overrideMaterial, &HudTextMesh::SetOverrideMaterial)
        .Property("fontSize", &HudTextMesh::fontSize, &HudTextMesh::SetFontSize)
        .Property("characterSpace", &HudTextMesh::characterSpace, &HudTextMesh::SetCharacterSpace)
        .Property("showOutline", &HudTextMesh::showOutline, &HudTextMesh::SetShowOutline)
        .Property("outlineColor", &HudTextMesh::outlineColor, &HudTextMesh::SetOutlineColor)
        .Property("outlineDistance", &HudTextMesh::outlineDistance, &HudTextMesh::SetOutlineDistance)
        .Property("precision", &HudTextMesh::precision, &HudTextMesh::SetPrecision);
    modules.tavlo.Class<HudImageMesh, HudMeshBase>("HudImageMesh")
        .Property("imageId", &HudImageMesh::imageId, &HudImageMesh::SetImageId)
        .Property("height", &HudImageMesh::height, &HudImageMesh::SetHeight)
        .Property("percent", &HudImageMesh::percent, &HudImageMesh::SetPercent)
        .Property("bindWidthToHudLayout", &HudImageMesh::bindWidthToHudLayout, &HudImageMesh::SetBindWidthToHudLayout)
        .Property("_bindWidthToHudLayout", &HudImageMesh::bindWidthToHudLayout, &HudImageMesh::SetBindWidthToHudLayout)
        .Property("image", &HudImageMesh::image)
        .Method("Unload", &HudImageMesh::Unload);
    modules.tavlo.Class<HudEffectMesh, HudLayoutElement>("HudEffectMesh")
        .Property("width", &HudEffectMesh::width, &HudEffectMesh::SetWidth)
        .Property("height", &HudEffectMesh::height, &HudEffectMesh::SetHeight)
        .Property("effectScale", &HudEffectMesh::effectScale, &HudEffectMesh::SetEffectScale)
        .Property("assetId", &HudEffectMesh::assetId, &HudEffectMesh::SetAssetId);
}

}  // namespace Tavlo
