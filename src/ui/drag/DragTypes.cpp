/*
 * Enters the drag components in the given type table, each under its class name, with the chain's
 * base class ahead of the two handlers derived from it.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/drag/UIDragItem.h"
#include "ui/drag/UIDragResizeController.h"
#include "ui/drag/UIScrollRectDragChainPartner.h"

namespace Tavlo {

void RegisterDragTypes(Morvex::ComponentTypes& types) {
    types.Add<UIDragChainBase>("UIDragChainBase");
    types.Add<UIScrollRectDragChainPartner>("UIScrollRectDragChainPartner");
    types.Add<UIDragResizeController>("UIDragResizeController");
    types.Add<UIDragItem>("UIDragItem");
    types.Add<UIDragListener>("UIDragListener");
}

}  // namespace Tavlo
