/*
 * Makes a group of widget helpers callable from Lua. BindUIAccessors passes one set through
 * BindChildAccessor and adds another directly to the UIUtil table. Dropdown options go through a
 * local adapter first, because the Lua items must become strings before UIUtil can take them.
 */
#include "bindings/ChildAccessor.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/graphics/Camera.h"
#include "ui/drag/UIDragItem.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/lists/UIItemList.h"
#include "ui/panels/WidgetAccessors.h"

namespace Tavlo {
namespace {

/// An item that is no text becomes an option without one.
void SetDropdownOptions(UIUtil::Root trans, std::string_view subPath, const std::vector<LuaValue>& items) {
    std::vector<std::string> options;
    for (const LuaValue& item : items) {
        // The entry is added before the item is examined, so positions stay aligned: "A", 5, "B"
        // gives "A", "", "B".
        std::string& text = options.emplace_back();
        if (lua_State* L = item.state()) {
            // Nothing below pops the pushed value, so the guard must exist before the push.
            const Lua::StackGuard guard(L);
            item.Push(L);
            // Comparing the exact type leaves numbers out; lua_isstring would accept them too.
            if (lua_type(L, -1) == LUA_TSTRING) text = Lua::Read<std::string>(L, lua_gettop(L));
        }
    }
    UIUtil::SetDropdownOptions(trans, subPath, std::move(options));
}

}  // namespace

void BindUIAccessors(const Modules& modules) {
    BindChildAccessor(modules, "SetAsyncImage", &UIUtil::SetAsyncImage);
    BindChildAccessor(modules, "GetImageFillAmount", &UIUtil::GetImageFillAmount);
    BindChildAccessor(modules, "SetImageFillAmount", &UIUtil::SetImageFillAmount);
    BindChildAccessor(modules, "GetItemList", &UIUtil::GetItemList);
    BindChildAccessor(modules, "GetDragItem", &UIUtil::GetDragItem);
    BindChildAccessor(modules, "GetDragType", &UIUtil::GetDragType);
    BindChildAccessor(modules, "GetDragIndex", &UIUtil::GetDragIndex);
    BindChildAccessor(modules, "SetDragType", &UIUtil::SetDragType);
    BindChildAccessor(modules, "SetDragIndex", &UIUtil::SetDragIndex);

    // RectangleContainsScreenPoint is entered twice under one name, and the lambda is the form
    // that takes a camera as third argument. SetDropdownOptions here is the local adapter, not the
    // UIUtil function of that name.
    modules.tavlo.Table("UIUtil")
        .Static("GetScrollList", &UIUtil::GetScrollList)
        .Static("GetTextStyle", &UIUtil::GetTextStyle)
        .Static("SetTextStyle", &UIUtil::SetTextStyle)
        .Static("GetTextPreferredWidth", &UIUtil::GetTextPreferredWidth)
        .Static("GetScale", &UIUtil::GetScale)
        .Static("SetScale", &UIUtil::SetScale)
        .Static("SetSize", &UIUtil::SetSize)
        .Static("SetPosToTouchPoint", &UIUtil::SetPosToTouchPoint)
        .Static("ScreenPointToLocalPointInRectangle", &UIUtil::ScreenPointToLocalPointInRectangle)
        .Static("ScreenPointToWorldPointInRectangle", &UIUtil::ScreenPointToWorldPointInRectangle)
        .Static("SetDropdownOptions", &SetDropdownOptions)
        .Static("RectangleContainsScreenPoint", &RectTransformUtility::RectangleContainsScreenPoint)
        .Static("RectangleContainsScreenPoint", [](const RectTransform& rect, Vector2 point, const Ref<Camera>& cam) {
            return RectTransformUtility::RectangleContainsScreenPoint(rect, point, cam);
        });
}

}  // namespace Tavlo
