#include "bindings/ChildAccessor.h"
#include "character/viewers/UIEffectContainer.h"
#include "character/viewers/UIModelContainer.h"
#include "character/viewers/UIModelViewport.h"
#include "character/viewers/ViewerAccessors.h"
#include "engine/graphics/Camera.h"

namespace Tavlo {

void BindModelViewers(const Modules& modules) {
    modules.tavlo.Class<UIModelRenderer, PanelSubRenderer>("UIModelRenderer")
        .Method("GetSortingLayer", &UIModelRenderer::GetSortingLayer)
        .Method("GetSortingOrder", &UIModelRenderer::GetSortingOrder)
        .Method("OnPanelSortingOrderChanged", &UIModelRenderer::OnPanelSortingOrderChanged)
        .Method("SetClipRect", &UIModelRenderer::SetClipRect)
        .Method("OnDrag", &UIModelRenderer::OnDrag)
        .Property("modelScale", &UIModelRenderer::modelScale, &UIModelRenderer::SetModelScale)
        .Property("scaleScale", &UIModelRenderer::scaleScale, &UIModelRenderer::SetScaleScale)
        .Property("modelOffset", &UIModelRenderer::modelOffset, &UIModelRenderer::SetModelOffset)
        .Property("modelAngles", &UIModelRenderer::modelAngles, &UIModelRenderer::SetModelAngles)
        .Property("sortingOrderOffset", &UIModelRenderer::sortingOrderOffset, &UIModelRenderer::SetSortingOrderOffset)
        .Property("enableClip", &UIModelRenderer::enableClip, &UIModelRenderer::SetEnableClip)
        .Field("enableDragRotate", &UIModelRenderer::_enableDragRotate)
        .Property("model", &UIModelRenderer::model, &UIModelRenderer::SetModel);

    modules.tavlo.Class<UIEffectContainer, UIModelRenderer>("UIEffectContainer")
        .Property("assetId", &UIEffectContainer::assetId, &UIEffectContainer::SetAssetId);

    modules.tavlo.Class<UIEmojiRainContainer, UIEffectContainer>("UIEmojiRainContainer")
        .Method("SetShapeScale", &UIEmojiRainContainer::SetShapeScale);

    modules.tavlo.Class<UISpineEffectContainer, UIEffectContainer>("UISpineEffectContainer")
        .Property("animationName", &UISpineEffectContainer::animationName, &UISpineEffectContainer::SetAnimationName);

    modules.tavlo.Class<UIModelViewport, PanelSubRenderer>("UIModelViewport")
        .Method("OnDrag", &UIModelViewport::OnDrag)
        .Property("cameraDepth", &UIModelViewport::cameraDepth, &UIModelViewport::SetCameraDepth)
        .Property("scale", &UIModelViewport::scale, &UIModelViewport::SetScale)
        .Property("offset", &UIModelViewport::offset, &UIModelViewport::SetOffset)
        .Property("angles", &UIModelViewport::angles, &UIModelViewport::SetAngles)
        .Property("orthographic", &UIModelViewport::orthographic, &UIModelViewport::SetOrthographic)
        .Field("enableRotate", &UIModelViewport::_enableRotate)
        .Property("model", &UIModelViewport::model, &UIModelViewport::SetModel);

    modules.tavlo.Class<UIModelContainer, UIDragChainBase>("UIModelContainer")
        .Method("HitTest", &UIModelContainer::HitTest)
        .Method("ScreenToModelMove", &UIModelContainer::ScreenToModelMove)
        .Property("scale", &UIModelContainer::scale, &UIModelContainer::SetScale)
        .Property("offset", &UIModelContainer::offset, &UIModelContainer::SetOffset)
        .Property("angles", &UIModelContainer::angles, &UIModelContainer::SetAngles)
        .Property("orthographic", &UIModelContainer::orthographic, &UIModelContainer::SetOrthographic)
        .Field("enableRotate", &UIModelContainer::_enableRotate)
        .Property("model", &UIModelContainer::model, &UIModelContainer::SetModel)
        .Property("fieldOfView", &UIModelContainer::fieldOfView, &UIModelContainer::SetFieldOfView)
        .Property("enablePostProcess", &UIModelContainer::enablePostProcess, &UIModelContainer::SetEnablePostProcess)
        .Property("doubleRender", &UIModelContainer::doubleRender, &UIModelContainer::SetDoubleRender)
        .Field("dragCallback", &UIModelContainer::dragCallback)
        .Property("blackCamera", &UIModelContainer::blackCamera)
        .Property("whiteCamera", &UIModelContainer::whiteCamera)
        .Property("modelRoot", &UIModelContainer::modelRoot)
        .Property("modelNode", &UIModelContainer::modelNode);

    modules.tavlo.Table("Utility").Static("CopyUIModelRendererSortingLayerAndOrder",
                                          &Utility::CopyUIModelRendererSortingLayerAndOrder);

    BindChildAccessor(modules, "GetUIEffect", &UIUtil::GetUIEffect);
    BindChildAccessor(modules, "SetUIEffect", &UIUtil::SetUIEffect);
    BindChildAccessor(modules, "GetUIModelContainer", &UIUtil::GetUIModelContainer);
}

}  // namespace Tavlo
