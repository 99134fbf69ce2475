#pragma once

#include "text/stickers/UICustomText.h"

namespace Tavlo {

/// Makes, lists, saves and loads the text stickers that are its children. One of them is current: it lies on top, may
/// be scaled and turned, and gets what the style setters are given. The public fields are the style of new stickers.
class UICustomTextArea final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UICustomTextArea>& fields);

    int textCount() const { return static_cast<int>(textList.size()); }
    /// In the order of making; none for an index out of range.
    Morvex::Ref<UICustomText> GetTextNode(int index) const;
    /// The topmost sticker under a screen point.
    Morvex::Ref<UICustomText> HitTest(float x, float y) const;

    Morvex::Ref<UICustomText> CreateText();
    const Morvex::Ref<UICustomText>& GetCurrItem() const { return currItem; }
    void SetCurrItem(const Morvex::Ref<UICustomText>& sticker);
    /// Neither calls onCurrTextItemChanged.
    void RemoveCurrText();
    void Clear();

    void EnableEdit(bool enable);
    void SetDragArea(float left, float top, float right, float bottom);
    void SetTextStr(std::optional<std::string> text);
    void SetTextSize(int size);
    void SetTextAlign(Morvex::TextAnchor alignment);
    void SetTextColor(Morvex::Color color);
    void SetTextFont(const Morvex::Ref<Morvex::Font>& font);
    Morvex::Color GetBgColor() const { return bgColor; }
    void SetBgColor(Morvex::Color color);
    const std::optional<std::string>& GetBgImage() const { return bgImage; }
    void SetBgImage(std::optional<std::string> imageId, int alpha);
    void Rotate(float degree);

    /// docs/content.md has the format.
    std::string SaveToJson() const;
    /// What is no JSON array leaves the area empty. A malformed sticker throws, and those made so far stay.
    void LoadFromJson(std::string_view json);

    Morvex::Ref<UICustomText> currItem;
    int textSize = 14;
    Morvex::Ref<Morvex::Font> textFont;
    /// A layout names a font by its place here.
    std::vector<Morvex::Ref<Morvex::Font>> textFontPool;
    Morvex::TextAnchor textAlignment = Morvex::TextAnchor::UpperCenter;
    Morvex::Color textColor = Morvex::Colors::kWhite;
    std::string textDefault = "Hello Tavlo";
    int textBorderPadding = 5;
    std::optional<std::string> currTextStr;
    Morvex::Color bgColor = Morvex::Colors::kBlack;
    std::optional<std::string> bgImage;
    int bgAlpha = 100;
    Morvex::Callback<void()> onCurrTextItemChanged;
    Morvex::Ref<Morvex::Canvas> canvas;

private:
    std::vector<Morvex::Ref<UICustomText>> textList;  // a sticker that was destroyed by itself reads as none
    bool enableEdit = false;
    Morvex::Rect dragRect;
};

}  // namespace Tavlo
