/*
 * Reads and changes widgets found by a path below a root. The accessors look their component up
 * anew on every call, do nothing or return a fallback when it is missing, and keep no state. The
 * two coordinate helpers at the end take a transform directly and are strict about its type.
 */
#include "ui/panels/WidgetAccessors.h"

#include "engine/base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Input.h"
#include "loading/AsyncImage.h"
#include "text/TextStyle.h"
#include "ui/drag/UIDragItem.h"
#include "ui/lists/UIGridScrollList.h"
#include "ui/lists/UIItemList.h"

namespace Tavlo::UIUtil {

using namespace Morvex;

namespace {

// Turns a wrong kind of transform into an error that names the object, where the bare cast would
// leave a null pointer to dereference.
const RectTransform& RequireRect(const Transform& tran) {
    const auto* rect = dynamic_cast<const RectTransform*>(&tran);
    if (!rect) throw Error("\"{}\" has no RectTransform", tran.name());
    return *rect;
}

}  // namespace

void SetAsyncImage(Root trans, std::string_view subPath, const std::string& imageId) {
    if (const auto image = GetChildComponent<AsyncImage>(trans, subPath)) image->SetImageId(imageId);
}

float GetImageFillAmount(Root trans, std::string_view subPath) {
    const auto image = GetChildComponent<Image>(trans, subPath);
    return image ? image->fillAmount() : 1;
}

void SetImageFillAmount(Root trans, std::string_view subPath, float fillAmount) {
    if (const auto image = GetChildComponent<Image>(trans, subPath)) image->SetFillAmount(fillAmount);
}

// The result is empty when nothing matches, so callers have to test it. The same holds for the
// next two getters.
Ref<UIItemList> GetItemList(Root trans, std::string_view subPath) {
    return GetChildComponent<UIItemList>(trans, subPath);
}

Ref<UIScrollList> GetScrollList(Root trans, std::string_view subPath) {
    return GetChildComponent<UIScrollList>(trans, subPath);
}

Ref<UIDragItem> GetDragItem(Root trans, std::string_view subPath) {
    return GetChildComponent<UIDragItem>(trans, subPath);
}

int GetDragType(Root trans, std::string_view subPath) {
    const auto item = GetDragItem(trans, subPath);
    return item ? item->dragType() : -1;
}

int GetDragIndex(Root trans, std::string_view subPath) {
    const auto item = GetDragItem(trans, subPath);
    return item ? item->dragIndex() : -1;
}

void SetDragType(Root trans, std::string_view subPath, int dragType) {
    if (const auto item = GetDragItem(trans, subPath)) item->SetDragType(dragType);
}

void SetDragIndex(Root trans, std::string_view subPath, int dragIndex) {
    if (const auto item = GetDragItem(trans, subPath)) item->SetDragIndex(dragIndex);
}

// Gives 0 without a style, which cannot be told from a style whose id is 0.
int GetTextStyle(Root trans, std::string_view subPath) {
    const auto style = GetChildComponent<TextStyle>(trans, subPath);
    return style ? style->id() : 0;
}

void SetTextStyle(Root trans, std::string_view subPath, int textStyle) {
    if (const auto style = GetChildComponent<TextStyle>(trans, subPath)) style->SetId(textStyle);
}

float GetTextPreferredWidth(Root trans, std::string_view subPath) {
    const auto text = GetChildComponent<Text>(trans, subPath);
    return text ? text->preferredWidth() : 0;
}

void SetDropdownOptions(Root trans, std::string_view subPath, std::vector<std::string> options) {
    const auto dropdown = GetChildComponent<Dropdown>(trans, subPath);
    if (!dropdown) return;
    // Clearing comes before the new options, so that a choice made in the old list does not carry
    // over into the new one.
    dropdown->ClearOptions();  // which also goes back to the first
    dropdown->SetOptions(std::move(options));
}

Vector3 GetScale(Root trans, std::string_view subPath) {
    const auto rect = GetChildComponent<RectTransform>(trans, subPath);
    // The fallback is a zero scale, not a neutral one of 1, so a caller that multiplies by it gets
    // zero.
    return rect ? rect->localScale() : Vector3();
}

void SetScale(Root trans, std::string_view subPath, Vector3 scale) {
    if (const auto rect = GetChildComponent<RectTransform>(trans, subPath)) rect->SetLocalScale(scale);
}

void SetSize(Root trans, std::string_view subPath, float width, float height) {
    SetWidth(trans, subPath, width);
    SetHeight(trans, subPath, height);
}

void SetPosToTouchPoint(Root trans, std::string_view subPath) {
    const auto rect = GetChildComponent<RectTransform>(trans, subPath);
    // A local position is measured in the parent's space, so the parent must be a UI rectangle
    // too; otherwise the child stays where it is.
    const auto parent = rect ? rect->parent().As<RectTransform>() : nullptr;
    if (!parent) return;
    // The count is tested first because back() on an empty list is undefined. The mouse position
    // loses its third component here.
    const Vector2 point = Input::touchCount() > 0 ? Input::touches().back().position : Vector2(Input::mousePosition());
    const auto canvas = rect->GetComponentInParent<Canvas>(true);
    // The converted point has a z of 0, so any depth the child had is lost.
    rect->SetLocalPosition(
        ScreenPointToLocalPointInRectangle(*parent, point, canvas ? canvas->worldCamera() : nullptr));
}

Vector3 ScreenPointToLocalPointInRectangle(const Transform& tran, Vector2 screenPoint, const Ref<Camera>& cam) {
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(RequireRect(tran), screenPoint, cam);
    // A miss looks the same as a hit on the rectangle's local origin, and a caller cannot tell
    // them apart.
    return {point.value_or(Vector2()), 0};
}

Vector3 ScreenPointToWorldPointInRectangle(const Transform& tran, Vector2 screenPoint, const Ref<Camera>& cam) {
    const auto point = RectTransformUtility::ScreenPointToWorldPointInRectangle(RequireRect(tran), screenPoint, cam);
    // Unlike the local variant, this keeps the z of the point it finds.
    return point.value_or(Vector3());
}

}  // namespace Tavlo::UIUtil
