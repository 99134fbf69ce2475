/*
 * Enters the list and scroll components in the engine's type table, one string for each class.
 * Strings and types are paired by hand, so a new component needs a line of its own here.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/lists/UIBannerScrollList.h"
#include "ui/lists/UIFlexibleScrollList.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIScrollLayoutGroup.h"
#include "ui/lists/UIScrollRectValueSetter.h"

namespace Tavlo {

void RegisterListTypes(Morvex::ComponentTypes& types) {
    types.Add<UIScrollableBase>("UIScrollableBase");
    types.Add<UIScrollRectValueSetter>("UIScrollRectValueSetter");
    types.Add<UIScrollLayoutGroup>("UIScrollLayoutGroup");
    types.Add<UIGridScrollList>("UIGridScrollList");
    types.Add<UIScrollList>("UIScrollList");
    // The common base of the carousels, UIBannerScrollList, has no entry: its cellSize() is pure
    // virtual, so no object of it can be made.
    types.Add<UIFixedBannerScrollList>("UIFixedBannerScrollList");
    types.Add<UIBannerList>("UIBannerList");
    types.Add<UIPagedBannerScrollList>("UIPagedBannerScrollList");
    types.Add<UIPageList>("UIPageList");
    types.Add<UIFlexibleScrollList>("UIFlexibleScrollList");
    types.Add<UIFlexibleList>("UIFlexibleList");
    types.Add<UIFlexibleListItemTag>("UIFlexibleListItemTag");
    types.Add<UIItemList>("UIItemList");
    types.Add<UISlider3D>("UISlider3D");
    types.Add<UIWhirligig3D>("UIWhirligig3D");
}

}  // namespace Tavlo
