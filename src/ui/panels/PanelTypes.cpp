/*
 * Enters the panel components in the engine's type table, each under its class name as text.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/panels/PanelBehaviour.h"
#include "ui/panels/PanelDragClose.h"
#include "ui/panels/PanelSubRenderer.h"
#include "ui/panels/SafeAreaFitter.h"

namespace Tavlo {

void RegisterPanelTypes(Morvex::ComponentTypes& types) {
    // Add is a template over the type itself, so a new entry here also needs the header that
    // defines its class. The headers above bring in PanelAnimation.h through PanelDragClose.h.
    types.Add<UIModuleBase>("UIModuleBase");
    types.Add<PanelBehaviour>("PanelBehaviour");
    types.Add<UIRoot>("UIRoot");
    types.Add<UIEffectLayerAdjuster>("UIEffectLayerAdjuster");
    types.Add<PanelSubRenderer>("PanelSubRenderer");
    types.Add<UISubCanvas>("UISubCanvas");
    types.Add<UILayerFitter>("UILayerFitter");
    types.Add<SafeAreaFitter>("SafeAreaFitter");
    types.Add<PanelAnimation>("PanelAnimation");
    types.Add<PanelFadeAnimation>("PanelFadeAnimation");
    types.Add<PanelScaleAnimation>("PanelScaleAnimation");
    types.Add<PanelScreenOffsetAnimation>("PanelScreenOffsetAnimation");
    types.Add<PanelDragClose>("PanelDragClose");
}

}  // namespace Tavlo
