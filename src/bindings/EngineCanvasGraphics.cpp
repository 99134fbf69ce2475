#include "bindings/Binding.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Tavlo {
namespace {

const UIVertex& VertexAt(const VertexList& mesh, int index) {
    if (index < 0 || index >= mesh.count()) throw Error("there is no vertex {} among {}", index, mesh.count());
    return mesh.vertices[index];
}

}  // namespace

void BindEngineCanvasGraphics(const Modules& modules) {
    const Lua::Module ui = modules.engine.Sub("UI");

    ui.Class<Graphic, UIBehaviour>("Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Property("mainTexture", &Graphic::mainTexture)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Property("canvas", &Graphic::canvas)
        .Property("depth", &Graphic::depth)
        .Method("CrossFadeColor", &Graphic::CrossFadeColor)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .StaticProperty("defaultGraphicMaterial", &Graphic::defaultGraphicMaterial);

    ui.Class<MaskableGraphic, Graphic>("MaskableGraphic")
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);

    ui.Class<Image, MaskableGraphic>("Image")
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("overrideSprite", &Image::overrideSprite, &Image::SetOverrideSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("pixelsPerUnit", &Image::pixelsPerUnit)
        .Property("preferredWidth", &Image::preferredWidth)
        .Property("preferredHeight", &Image::preferredHeight);
    ui.Sub("Image").Enum<Image::Type>("Type", {{"Simple", Image::Type::Simple},
                                               {"Sliced", Image::Type::Sliced},
                                               {"Tiled", Image::Type::Tiled},
                                               {"Filled", Image::Type::Filled}});
    ui.Sub("Image").Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                           {"Vertical", Image::FillMethod::Vertical},
                                                           {"Radial90", Image::FillMethod::Radial90},
                                                           {"Radial180", Image::FillMethod::Radial180},
                                                           {"Radial360", Image::FillMethod::Radial360}});

    ui.Class<RawImage, MaskableGraphic>("RawImage")
        .Property("texture", &RawImage::texture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);

    ui.Class<VertexList>("VertexList")
        .Constructor<>()
        .Property("count", &VertexList::count)
        .Method("Clear", &VertexList::Clear)
        .Method("AddQuad", [](VertexList& mesh, Rect area, Color color) { mesh.AddQuad(area, color); })
        .Method("GetPosition", [](VertexList& mesh, int index) { return VertexAt(mesh, index).position; })
        .Method("GetColor", [](VertexList& mesh, int index) { return Color(VertexAt(mesh, index).color); });

    ui.Class<MeshEffect, UIBehaviour>("MeshEffect")
        .Property("graphic", &MeshEffect::graphic)
        .Method("ModifyMesh", &MeshEffect::ModifyMesh);

    ui.Class<Shadow, MeshEffect>("Shadow")
        .Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

}  // namespace Tavlo
