/*
 * Carries numbered styles from a loaded template to the texts that use them. The manager copies
 * the template's list into a map; a TextStyle looks its number up there and sets the text,
 * gradient, shadow and outline on its own object. Loading takes time and does not tell the
 * TextStyles when it ends, so one that was applied earlier must be updated again to take on a
 * style that has arrived since.
 */
#include "text/TextStyle.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "loading/AssetLoadManager.h"
#include "text/TextEffects.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// For the engine's shadow and for OutlineEx.
template <class Effect>
void Switch(const Ref<Effect>& effect, bool on, Color color, Vector2 distance) {
    if (!effect) return;
    effect->SetEnabled(on);
    // An effect that is switched off keeps its old colour and distance.
    if (!on) return;
    effect->SetEffectColor(color);
    effect->SetEffectDistance(distance);
}

}  // namespace

void TextStyleInfo::Describe(Fields<TextStyleInfo>& fields) {
    fields.Add("id", &TextStyleInfo::id);
    fields.Add("desc", &TextStyleInfo::desc);
    fields.Add("fontSize", &TextStyleInfo::fontSize);
    fields.Add("color", &TextStyleInfo::color);
    fields.Add("hasShadow", &TextStyleInfo::hasShadow);
    fields.Add("shadowColor", &TextStyleInfo::shadowColor);
    fields.Add("shadowDistance", &TextStyleInfo::shadowDistance);
    fields.Add("hasOutline", &TextStyleInfo::hasOutline);
    fields.Add("outlineColor", &TextStyleInfo::outlineColor);
    fields.Add("outlineDistance", &TextStyleInfo::outlineDistance);
    fields.Add("hasGradient", &TextStyleInfo::hasGradient);
    fields.Add("topColor", &TextStyleInfo::topColor);
    fields.Add("bottomColor", &TextStyleInfo::bottomColor);
}

void TextStyleList::Describe(Fields<TextStyleList>& fields) {
    fields.Add("_textStyleList", &TextStyleList::_textStyleList);
}

TextStyleInfo TextStyleList::FindTextStyle(int id) const {
    const auto found = std::ranges::find(_textStyleList, id, &TextStyleInfo::id);
    return found == _textStyleList.end() ? TextStyleInfo() : *found;
}

void TextStyleManager::OnCreate() {
    if (!Instance()) s_Instance = this;
}

std::shared_ptr<TextStyleInfo> TextStyleManager::GetTextStyleInfo(int id) {
    const Ref<TextStyleManager> manager = Instance();
    if (!manager) return nullptr;
    const auto found = manager->_textStyleDic.find(id);
    // A known style is shared, so a change through the pointer reaches everyone who looks it up. A
    // default made for an unknown number is not stored, and still has the id 1.
    return found == manager->_textStyleDic.end() ? std::make_shared<TextStyleInfo>() : found->second;
}

void TextStyleManager::LoadTextStyleInfos(std::string assetId) {
    StartRoutine(CoLoadTextStyleInfos(std::move(assetId)));
}

// The id is taken by value because the routine outlives the call that starts it; a reference could
// dangle after the wait.
Routine TextStyleManager::CoLoadTextStyleInfos(std::string assetId) {
    const auto task = AssetLoadManager::Instance()->LoadAsset(assetId, ObjectType::Of<GameObject>());
    co_await CoWaitFor(task);
    // Without an asset, or without a list on it, nothing is added and the styles known so far
    // stay.
    const Ref<GameObject> styles = task->GetAsset().As<GameObject>();
    if (const Ref<TextStyleList> list = styles ? styles->GetComponent<TextStyleList>() : nullptr)
        AddTextStyleInfos(*list);
}

void TextStyleManager::AddTextStyleInfos(TextStyleList& list) {
    // A number already in the map keeps its style, even when a second template is loaded. The map
    // holds copies, so later edits to the list do not reach it.
    for (const TextStyleInfo& style : list.GetAllTextStyleInfos())
        _textStyleDic.emplace(style.id, std::make_shared<TextStyleInfo>(style));
}

void TextStyle::Describe(Fields<TextStyle>& fields) {
    fields.Add("_id", &TextStyle::_id);
    fields.Add("_alpha", &TextStyle::_alpha);
}

void TextStyle::SetId(int id) {
    _id = id;
    _dirty = false;
    UpdateText();
}

void TextStyle::SetAlpha(int alpha) {
    _alpha = alpha;
    _dirty = false;
    UpdateText();
}

void TextStyle::UpdateDirty() {
    // The flag is cleared as it is read, so further calls do nothing.
    if (std::exchange(_dirty, false)) UpdateText();
}

void TextStyle::UpdateText() {
    // Null only while there is no manager, and then the components stay as they are. An unknown
    // number does apply the default look, such as size 20.
    const auto style = GetTextStyleInfo();
    if (!style) return;
    if (const Ref<Text> text = GetComponent<Text>()) {
        text->SetFontSize(style->fontSize);
        // The percentage replaces the alpha of the style's colour: 50 gives 0.5, whatever was
        // authored.
        text->SetColor(style->color.WithAlpha(_alpha * 0.01f));
    }
    if (const Ref<TextGradient> gradient = GetComponent<TextGradient>()) {
        gradient->SetEnabled(style->hasGradient);
        if (style->hasGradient) gradient->SetColors(style->topColor, style->bottomColor);
    }
    // These two run even for an object without a text component, as each part is looked up by
    // itself.
    Switch(GetComponent<Shadow>(), style->hasShadow, style->shadowColor, style->shadowDistance);
    Switch(GetComponent<OutlineEx>(), style->hasOutline, style->outlineColor, style->outlineDistance);
}

}  // namespace Tavlo
