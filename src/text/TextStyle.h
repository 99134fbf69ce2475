#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

/// A numbered look for texts. As it is made it is the default style.
struct TextStyleInfo {
    static void Describe(Morvex::Fields<TextStyleInfo>& fields);

    int id = 1;
    std::string desc = "文本描述";  // for the authors
    int fontSize = 20;
    Morvex::Color color = Morvex::Colors::kWhite;  // its alpha is not used
    bool hasShadow = false;
    Morvex::Color shadowColor = Morvex::Colors::kBlack;
    Morvex::Vector2 shadowDistance{1, -1};
    bool hasOutline = false;
    Morvex::Color outlineColor = Morvex::Colors::kBlack;
    Morvex::Vector2 outlineDistance{1, -1};
    bool hasGradient = false;
    Morvex::Color topColor = Morvex::Colors::kBlack;
    Morvex::Color bottomColor = Morvex::Colors::kBlack;
};

/// The authored styles, on the template that TextStyleManager loads.
class TextStyleList final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<TextStyleList>& fields);

    /// The first with that number, or the default style.
    TextStyleInfo FindTextStyle(int id) const;
    std::vector<TextStyleInfo>& GetAllTextStyleInfos() { return _textStyleList; }

private:
    std::vector<TextStyleInfo> _textStyleList;
};

/// Knows the loaded styles by number; of two with one number the first wins. The first manager stays the instance for
/// as long as it lives.
class TextStyleManager final : public Morvex::Behaviour, public Morvex::SingleInstance<TextStyleManager> {
public:
    /// Null without a manager, and a new default style for an unknown number.
    static std::shared_ptr<TextStyleInfo> GetTextStyleInfo(int id);

    void LoadTextStyleInfos(std::string assetId);
    void AddTextStyleInfos(TextStyleList& list);

private:
    void OnCreate() override;
    Morvex::Routine CoLoadTextStyleInfos(std::string assetId);

    std::map<int, std::shared_ptr<TextStyleInfo>> _textStyleDic;
};

/// Gives the text component on its object a numbered style. It switches the gradient, shadow and outline effects that
/// it finds there, and adds none. Nothing is applied until a setter or an update is called.
class TextStyle final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<TextStyle>& fields);

    int id() const { return _id; }
    void SetId(int id);
    /// In percent.
    int alpha() const { return _alpha; }
    void SetAlpha(int alpha);

    std::shared_ptr<TextStyleInfo> GetTextStyleInfo() const { return TextStyleManager::GetTextStyleInfo(_id); }
    void UpdateText();
    /// Applies the style unless a setter or this has done so before.
    void UpdateDirty();

private:
    int _id = 0;
    int _alpha = 100;
    bool _dirty = true;
};

}  // namespace Tavlo
