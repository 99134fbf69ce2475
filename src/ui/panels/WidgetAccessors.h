#pragma once

#include "ui/panels/ChildAccessors.h"

namespace Morvex {
class Camera;
}

namespace Tavlo {
class UIDragItem;
class UIItemList;
class UIScrollList;
}  // namespace Tavlo

/// More accessors by path, as silent about what is missing as those of ChildAccessors.h, and helpers for coordinates.
namespace Tavlo::UIUtil {

void SetAsyncImage(Root trans, std::string_view subPath, const std::string& imageId);
/// 1 without an image.
float GetImageFillAmount(Root trans, std::string_view subPath);
void SetImageFillAmount(Root trans, std::string_view subPath, float fillAmount);

Morvex::Ref<UIItemList> GetItemList(Root trans, std::string_view subPath);
Morvex::Ref<UIScrollList> GetScrollList(Root trans, std::string_view subPath);
Morvex::Ref<UIDragItem> GetDragItem(Root trans, std::string_view subPath);
/// Both are -1 without a drag item.
int GetDragType(Root trans, std::string_view subPath);
int GetDragIndex(Root trans, std::string_view subPath);
void SetDragType(Root trans, std::string_view subPath, int dragType);
void SetDragIndex(Root trans, std::string_view subPath, int dragIndex);

int GetTextStyle(Root trans, std::string_view subPath);
void SetTextStyle(Root trans, std::string_view subPath, int textStyle);
/// In units, whatever the size of the text's rectangle.
float GetTextPreferredWidth(Root trans, std::string_view subPath);
void SetDropdownOptions(Root trans, std::string_view subPath, std::vector<std::string> options);

/// These four act on UI rectangles only.
Morvex::Vector3 GetScale(Root trans, std::string_view subPath);
void SetScale(Root trans, std::string_view subPath, Morvex::Vector3 scale);
void SetSize(Root trans, std::string_view subPath, float width, float height);
/// Puts the child under the newest finger, or the mouse pointer when there is none.
void SetPosToTouchPoint(Root trans, std::string_view subPath);

/// Both give zero where the view misses the rectangle's plane, and throw when `tran` is no UI rectangle.
Morvex::Vector3 ScreenPointToLocalPointInRectangle(const Morvex::Transform& tran, Morvex::Vector2 screenPoint,
                                                   const Morvex::Ref<Morvex::Camera>& cam);
Morvex::Vector3 ScreenPointToWorldPointInRectangle(const Morvex::Transform& tran, Morvex::Vector2 screenPoint,
                                                   const Morvex::Ref<Morvex::Camera>& cam);

}  // namespace Tavlo::UIUtil
