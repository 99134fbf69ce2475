/*
 * Exposes panels, their opening and closing animations, and the drag components to Lua.
 * BindUIPanels registers PanelBehaviour first, then the parts that refer to it: sub renderers,
 * animations and the drag that closes a panel. PanelAnimation comes before its three variants and
 * UIDragChainBase before PanelDragClose, so each base registered here precedes its derived
 * classes. UIDragChainBase is also the base of the scrolling containers bound in BindUILists.
 */
#include "bindings/Binding.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/drag/UIDragItem.h"
#include "ui/panels/PanelBehaviour.h"
#include "ui/panels/PanelDragClose.h"
#include "ui/panels/PanelSubRenderer.h"
#include "ui/panels/SafeAreaFitter.h"

namespace Tavlo {

void BindUIPanels(const Modules& modules) {
    modules.tavlo.Class<UIRoot, Behaviour>("UIRoot");
    // UIModuleBase, its base, is registered in BindUIModules. canvas and root have no setters,
    // while sorting and screen offset are written through setters, not as raw fields.
    // ScreenPosToUIPos is overloaded, so each form is wrapped in a lambda that fixes its
    // arguments; a bare member pointer would be ambiguous.
    modules.tavlo.Class<PanelBehaviour, UIModuleBase>("PanelBehaviour")
        .Property("canvas", &PanelBehaviour::canvas)
        .Property("root", &PanelBehaviour::root)
        .Property("sortingLayerName", &PanelBehaviour::sortingLayerName, &PanelBehaviour::SetSortingLayerName)
        .Property("sortingOrder", &PanelBehaviour::sortingOrder, &PanelBehaviour::SetSortingOrder)
        .Property("screenOffset", &PanelBehaviour::screenOffset, &PanelBehaviour::SetScreenOffset)
        .Field("onScreenOffsetChanged", &PanelBehaviour::onScreenOffsetChanged)
        .Method("Activate", &PanelBehaviour::Activate)
        .Method("Deactivate", &PanelBehaviour::Deactivate)
        .Method("IsActive", &PanelBehaviour::IsActive)
        .Method("RegisterPanelSubRenderer", &PanelBehaviour::RegisterPanelSubRenderer)
        .Method("UnregisterPanelSubRenderer", &PanelBehaviour::UnregisterPanelSubRenderer)
        .Method("ScreenPosToWorldPos", &PanelBehaviour::ScreenPosToWorldPos)
        .Method("WorldPosToScreenPos", &PanelBehaviour::WorldPosToScreenPos)
        .Method("GetSizeDelta", &PanelBehaviour::GetSizeDelta)
        .Method("ToViewport", &PanelBehaviour::ToViewport)
        .Method("ScreenPosToUIPos", [](PanelBehaviour& panel, Vector2 point) { return panel.ScreenPosToUIPos(point); })
        .Method("ScreenPosToUIPos", [](PanelBehaviour& panel, Vector2 point, RectTransform& rect) {
            // The rect is taken by reference, so this form needs a real RectTransform; a script
            // without one uses the form that takes just the point.
            return panel.ScreenPosToUIPos(point, rect);
        });

    // Registration can be started from either side: RegisterToPanel here, or
    // RegisterPanelSubRenderer on the panel. panelBehaviour has no setter, so scripts do not
    // change the panel by assigning it.
    modules.tavlo.Class<PanelSubRenderer, MaskableGraphic>("PanelSubRenderer")
        .Property("panelBehaviour", &PanelSubRenderer::panelBehaviour)
        .Method("RegisterToPanel", &PanelSubRenderer::RegisterToPanel)
        .Method("UnregisterFromPanel", &PanelSubRenderer::UnregisterFromPanel)
        .Method("OnPanelSortingOrderChanged", &PanelSubRenderer::OnPanelSortingOrderChanged);

    // Each edge has its own switch and setter, so a script can fit the top and leave the bottom
    // alone.
    modules.tavlo.Class<SafeAreaFitter, Behaviour>("SafeAreaFitter")
        .Property("fitLeft", &SafeAreaFitter::fitLeft, &SafeAreaFitter::SetFitLeft)
        .Property("fitRight", &SafeAreaFitter::fitRight, &SafeAreaFitter::SetFitRight)
        .Property("fitTop", &SafeAreaFitter::fitTop, &SafeAreaFitter::SetFitTop)
        .Property("fitBottom", &SafeAreaFitter::fitBottom, &SafeAreaFitter::SetFitBottom);

    // Times, eases and panel references have no setters, so scripts read the configuration but do
    // not change it. What they can assign are the two completion callbacks; set one before the
    // matching Play call, so that it is in place when the animation ends.
    modules.tavlo.Class<PanelAnimation, Behaviour>("PanelAnimation")
        .Property("panelBehaviour", &PanelAnimation::panelBehaviour)
        .Property("panelRoot", &PanelAnimation::panelRoot)
        .Property("panelCanvasGroup", &PanelAnimation::panelCanvasGroup)
        .Property("activeAnimTime", &PanelAnimation::activeAnimTime)
        .Property("activeAnimEase", &PanelAnimation::activeAnimEase)
        .Property("deactiveAnimTime", &PanelAnimation::deactiveAnimTime)
        .Property("deactiveAnimEase", &PanelAnimation::deactiveAnimEase)
        .Field("onActivateAnimationCompleted", &PanelAnimation::onActivateAnimationCompleted)
        .Field("onDeactivateAnimationCompleted", &PanelAnimation::onDeactivateAnimationCompleted)
        .Method("PlayActivateAnimation", &PanelAnimation::PlayActivateAnimation)
        .Method("PlayDeactivateAnimation", &PanelAnimation::PlayDeactivateAnimation)
        .Method("ResetAnimation", &PanelAnimation::ResetAnimation);

    // The fade and scale variants add nothing for scripts beyond PanelAnimation, whereas the
    // screen offset variant below adds its direction.
    modules.tavlo.Class<PanelFadeAnimation, PanelAnimation>("PanelFadeAnimation");
    modules.tavlo.Class<PanelScaleAnimation, PanelAnimation>("PanelScaleAnimation");
    modules.tavlo.Class<PanelScreenOffsetAnimation, PanelAnimation>("PanelScreenOffsetAnimation")
        .Property("openDirection", &PanelScreenOffsetAnimation::openDirection,
                  &PanelScreenOffsetAnimation::SetOpenDirection);
    // A template may give a slide a number that is none of the four, and a script must be able to set back what it
    // reads.
    modules.tavlo.Enum<ScreenOffsetDirection>("ScreenOffsetDirection",
                                              {{"LeftToRight", ScreenOffsetDirection::LeftToRight},
                                               {"RightToLeft", ScreenOffsetDirection::RightToLeft},
                                               {"BottomToTop", ScreenOffsetDirection::BottomToTop},
                                               {"TopToBottom", ScreenOffsetDirection::TopToBottom}},
                                              Lua::Module::Accepts::AnyNumber);

    // The two constants are registered by value from the C++ class, so scripts and engine code
    // share one definition. The three Self callbacks are fields, separate from the OnBeginDrag,
    // OnDrag and OnEndDrag methods that handle the events.
    modules.tavlo.Class<UIDragChainBase, Behaviour>("UIDragChainBase")
        .Constant("SCROLL_ELASTIC_SCALE", UIDragChainBase::SCROLL_ELASTIC_SCALE)
        .Constant("SCROLL_MIN_DELTA_SIZE", UIDragChainBase::SCROLL_MIN_DELTA_SIZE)
        .Property("dragEnabled", &UIDragChainBase::dragEnabled, &UIDragChainBase::SetDragEnabled)
        .Field("onBeginDragSelf", &UIDragChainBase::onBeginDragSelf)
        .Field("onDragSelf", &UIDragChainBase::onDragSelf)
        .Field("onEndDragSelf", &UIDragChainBase::onEndDragSelf)
        .Method("OnBeginDrag", &UIDragChainBase::OnBeginDrag)
        .Method("OnDrag", &UIDragChainBase::OnDrag)
        .Method("OnEndDrag", &UIDragChainBase::OnEndDrag);

    // Its dragging members come from UIDragChainBase, so only the closing behaviour is listed.
    // Closing, cancelling and the end of a reverse drag each have their own callback, and
    // enableReverseDrag is the one property here that scripts can write.
    modules.tavlo.Class<PanelDragClose, UIDragChainBase>("PanelDragClose")
        .Property("enableReverseDrag", &PanelDragClose::enableReverseDrag, &PanelDragClose::SetEnableReverseDrag)
        .Property("panelBehaviour", &PanelDragClose::panelBehaviour)
        .Property("screenOffsetAnimation", &PanelDragClose::screenOffsetAnimation)
        .Field("onDragClose", &PanelDragClose::onDragClose)
        .Field("onDragCloseCancel", &PanelDragClose::onDragCloseCancel)
        .Field("onReverseDragEnd", &PanelDragClose::onReverseDragEnd);

    // dragType and dragIndex are also reachable by root and sub path through the accessors in
    // BindUIAccessors. The spelling dragingCallback is what scripts use, so correcting it would
    // break them.
    modules.tavlo.Class<UIDragItem, Behaviour>("UIDragItem")
        .Property("dragType", &UIDragItem::dragType, &UIDragItem::SetDragType)
        .Property("dragIndex", &UIDragItem::dragIndex, &UIDragItem::SetDragIndex)
        .Field("dragBeginCallback", &UIDragItem::dragBeginCallback)
        .Field("dragingCallback", &UIDragItem::dragingCallback)
        .Field("dragEndCallback", &UIDragItem::dragEndCallback)
        .Method("OnBeginDrag", &UIDragItem::OnBeginDrag)
        .Method("OnDrag", &UIDragItem::OnDrag)
        .Method("OnEndDrag", &UIDragItem::OnEndDrag);
    // These names are the callback fields above with a capital first letter, including the single
    // g in DragingCallback. They are delegate types placed beneath UIDragItem, not further fields.
    for (const char* name : {"DragBeginCallback", "DragingCallback", "DragEndCallback"}) {
        modules.tavlo.Sub("UIDragItem").Delegate(name);
    }

    // Unlike UIDragItem it carries no type or index. Its callback names also reverse the word
    // order, beginDragCallback against dragBeginCallback, so script code cannot be moved between
    // the two unchanged.
    modules.tavlo.Class<UIDragListener, Behaviour>("UIDragListener")
        .Field("beginDragCallback", &UIDragListener::beginDragCallback)
        .Field("dragCallback", &UIDragListener::dragCallback)
        .Field("endDragCallback", &UIDragListener::endDragCallback)
        .Method("OnBeginDrag", &UIDragListener::OnBeginDrag)
        .Method("OnDrag", &UIDragListener::OnDrag)
        .Method("OnEndDrag", &UIDragListener::OnEndDrag);
}

}  // namespace Tavlo
