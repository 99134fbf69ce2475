/*
 * Manages a set of text stickers and the style shared between them. `CreateText` gives a new
 * sticker the area's style, and `SetCurrItem` copies the style of a sticker that shares it back
 * into the area, so the next one made looks like the last one chosen. The style setters store a
 * value and pass it to the current sticker if there is one. `textList` keeps the order of making,
 * while the order of the children is the order of drawing, which changes with each selection.
 */
#include "text/stickers/UICustomTextArea.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Font.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "text/stickers/StickerLayout.h"

namespace Tavlo {

using namespace Morvex;

void UICustomTextArea::Describe(Fields<UICustomTextArea>& fields) {
    fields.Add("textSize", &UICustomTextArea::textSize);
    fields.Add("textFont", &UICustomTextArea::textFont);
    fields.Add("textFontPool", &UICustomTextArea::textFontPool);
    fields.Add("textAlignment", &UICustomTextArea::textAlignment);
    fields.Add("textColor", &UICustomTextArea::textColor);
    fields.Add("textDefault", &UICustomTextArea::textDefault);
    fields.Add("textBorderPadding", &UICustomTextArea::textBorderPadding);
    fields.Add("bgColor", &UICustomTextArea::bgColor);
    fields.Add("bgImage", &UICustomTextArea::bgImage);
    fields.Add("bgAlpha", &UICustomTextArea::bgAlpha);
    fields.Add("enableEdit", &UICustomTextArea::enableEdit);
    fields.Add("dragRect", &UICustomTextArea::dragRect);
    fields.Add("canvas", &UICustomTextArea::canvas);
}

Ref<UICustomText> UICustomTextArea::GetTextNode(int index) const {
    return index >= 0 && index < textCount() ? textList[index] : nullptr;
}

Ref<UICustomText> UICustomTextArea::HitTest(float x, float y) const {
    // Goes through the children from the last, which lies on top, and not through `textList`,
    // whose order says nothing about what covers what. Children that are no stickers are skipped.
    for (int i = transform()->childCount(); i-- > 0;) {
        const auto sticker = transform()->GetChild(i)->GetComponent<UICustomText>();
        if (sticker && sticker->InArea(x, y)) return sticker;
    }
    return nullptr;
}

// The number in the name is the count at that moment: with two stickers made and one removed, the
// next is TextItem1 again, so a name does not identify a sticker.
Ref<UICustomText> UICustomTextArea::CreateText() {
    // Made as a root, so that it builds its children even under an area that is inactive.
    const Ref<GameObject> object = GameObject::New(fmt::format("TextItem{}", textCount()));
    // Must be set before the sticker is added, because its children copy the layer when they are
    // built.
    object->SetLayer(gameObject()->layer());
    object->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    const auto sticker = object->AddComponent<UICustomText>();
    object->transform()->SetParent(transform(), false);
    textList.push_back(sticker);

    sticker->canvas = canvas;
    sticker->EnableEdit(enableEdit);
    sticker->SetDragRect(dragRect);
    sticker->SetBorderPadding(textBorderPadding);
    sticker->SetText(textDefault);
    sticker->SetTextSize(textSize);
    sticker->SetTextFont(textFont);
    sticker->SetTextColor(textColor);
    sticker->SetBgColor(bgColor);
    // Follows the colour, so a new background has the opacity of `bgAlpha`.
    sticker->SetBgImage(bgImage, bgAlpha);
    // A click on the sticker makes it current. The check covers an area that is gone by then.
    sticker->onClickFunc = [self = Ref(this)](const Ref<UICustomText>& clicked) {
        if (self) self->SetCurrItem(clicked);
    };
    // Also calls `onCurrTextItemChanged`, at which point the sticker has its full starting style.
    SetCurrItem(sticker);
    return sticker;
}

void UICustomTextArea::SetCurrItem(const Ref<UICustomText>& sticker) {
    // Switching off comes before switching on, so that choosing the current sticker again leaves
    // it enabled.
    if (currItem) currItem->EnableScaleOrRotate(false);
    currItem = sticker;
    // None is allowed: it deselects, and the area's style stays as it was.
    if (sticker) {
        sticker->EnableScaleOrRotate(true);
        if (sticker->shareStyle) {
            currTextStr = sticker->GetText();
            textSize = sticker->GetTextSize();
            textFont = sticker->GetTextFont();
            textColor = sticker->GetTextColor();
            bgColor = sticker->GetBgColor();
            bgImage = sticker->GetBgImage();
            bgAlpha = sticker->GetBgAlpha();
        }
        sticker->transform()->SetAsLastSibling();
    }
    // Comes last, so that a listener sees the new sticker, style and order.
    onCurrTextItemChanged();
}

void UICustomTextArea::RemoveCurrText() {
    if (!currItem) return;
    std::erase(textList, currItem);
    // `currItem` is emptied before the sticker is destroyed. The style fields keep their values
    // for the next sticker.
    std::exchange(currItem, nullptr)->Destroy();
}

void UICustomTextArea::Clear() {
    // The list is emptied first, so it holds no sticker that is being destroyed.
    for (const auto& sticker : std::exchange(textList, {})) {
        if (sticker) sticker->Destroy();
    }
    currItem = nullptr;
}

void UICustomTextArea::EnableEdit(bool enable) {
    // Kept for the stickers made later, which get it in `CreateText`.
    enableEdit = enable;
    for (const auto& sticker : textList) {
        if (sticker) sticker->EnableEdit(enable);
    }
}

void UICustomTextArea::SetDragArea(float left, float top, float right, float bottom) {
    // The y axis points up, so bottom is the minimum: (-100, 50, 100, -50) gives x from -100 to
    // 100 and y from -50 to 50. Stickers outside are moved in at once.
    dragRect = Rect::FromMinMax({left, bottom}, {right, top});
    for (const auto& sticker : textList) {
        if (sticker) sticker->SetDragRect(dragRect);
    }
}

void UICustomTextArea::SetTextStr(std::optional<std::string> text) {
    // New stickers still start with `textDefault`; this text reaches only the current one.
    currTextStr = std::move(text);
    if (currItem) currItem->SetText(currTextStr);
}

void UICustomTextArea::SetTextSize(int size) {
    textSize = size;
    if (currItem) currItem->SetTextSize(size);
}

void UICustomTextArea::SetTextAlign(TextAnchor alignment) {
    textAlignment = alignment;
    if (currItem) currItem->SetTextAlign(alignment);
}

void UICustomTextArea::SetTextColor(Color color) {
    textColor = color;
    if (currItem) currItem->SetTextColor(color);
}

void UICustomTextArea::SetTextFont(const Ref<Font>& font) {
    textFont = font;
    if (currItem) currItem->SetTextFont(font);
}

void UICustomTextArea::SetBgColor(Color color) {
    bgColor = color;
    if (currItem) currItem->SetBgColor(color);
}

void UICustomTextArea::SetBgImage(std::optional<std::string> imageId, int alpha) {
    bgImage = std::move(imageId);
    bgAlpha = alpha;
    // Passes the stored id, because `imageId` has been moved from.
    if (currItem) currItem->SetBgImage(bgImage, alpha);
}

void UICustomTextArea::Rotate(float degree) {
    // Has an effect only while the sticker is being edited and its rotating flag is set.
    if (currItem) currItem->Rotate(degree);
}

std::string UICustomTextArea::SaveToJson() const {
    Json records = Json::Array();
    // Saved in the order of making, not of drawing. After loading, the sticker made last lies on
    // top, whichever was on top before.
    for (const auto& sticker : textList) {
        if (sticker) records.Add(StickerLayout::Write(*sticker, textFontPool));
    }
    return StickerLayout::Encode(records);
}

void UICustomTextArea::LoadFromJson(std::string_view json) {
    Clear();
    const Json records = StickerLayout::Decode(json);
    for (const Json& record : records.items()) {
        // Each sticker starts with the area's style, which remains where an optional key such as
        // font or align is missing. `onCurrTextItemChanged` runs inside this call, before the
        // record is applied. The last record's sticker ends up current.
        const Ref<UICustomText> sticker = CreateText();
        StickerLayout::Read(*sticker, record, textFontPool);
    }
}

}  // namespace Tavlo
