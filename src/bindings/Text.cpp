#include "bindings/Binding.h"
#include "engine/graphics/Material.h"
#include "text/I18N.h"
#include "text/RichText.h"
#include "text/TextStyle.h"
#include "text/TextUtil.h"
#include "text/TyperText.h"
#include "text/UIArabicText.h"

namespace Tavlo {

void BindText(const Modules& modules) {
    modules.tavlo.Table("UIUtil")
        .Static("SetText", [](Text& text, std::string_view txt) { UIUtil::SetText(text, txt); })
        .Static(
            "SetArabicText",
            [](Text& text, std::string_view arabicText, bool /*showTashkeel*/, bool /*useHinduNumbers*/) {
                UIUtil::SetArabicText(text, arabicText);
            },
            Defaults(false, false))
        .Static("SetRichTextWithEllipsisMaxWidth", &UIUtil::SetRichTextWithEllipsisMaxWidth)
        .Static("GetTextWithAccurateEllipsis", &UIUtil::GetTextWithAccurateEllipsis)
        .Static("EmojiToRichText", &UIUtil::EmojiToRichText, Defaults(0));

    modules.tavlo.Value<EmojiInfo>("EmojiInfo")
        .Property("uvX", &EmojiInfo::uvX)
        .Property("uvY", &EmojiInfo::uvY)
        .Property("uvFrameWidth", &EmojiInfo::uvFrameWidth)
        .Property("uvFrameHeight", &EmojiInfo::uvFrameHeight)
        .Property("frameWidth", &EmojiInfo::frameWidth)
        .Property("frameHeight", &EmojiInfo::frameHeight)
        .Property("frames", &EmojiInfo::frames);
    modules.tavlo.Class<EmojiManager, Behaviour>("EmojiManager")
        .Static("Instance", &EmojiManager::Instance)
        .Method("LoadEmojiInfos", &EmojiManager::LoadEmojiInfos)
        .Method("FindEmojiInfo", &EmojiManager::FindEmojiInfo)
        .Method("GetAllEmojiNames", &EmojiManager::GetAllEmojiNames)
        .Method("GetEmojiMaterial", &EmojiManager::GetEmojiMaterial);

    modules.tavlo.Enum<EmojiSizeMode>("EmojiSizeMode", {{"FontSize", EmojiSizeMode::FontSize},
                                                        {"SpriteSize", EmojiSizeMode::SpriteSize},
                                                        {"CustomSize", EmojiSizeMode::CustomSize}});
    modules.tavlo.Class<RichText, MeshEffect>("RichText")
        .Property("uiText", &RichText::uiText)
        .Property("text", &RichText::text, &RichText::SetText)
        .Property("emojiSizeMode", &RichText::emojiSizeMode, &RichText::SetEmojiSizeMode)
        .Property("customEmojiHeight", &RichText::customEmojiHeight, &RichText::SetCustomEmojiHeight)
        .Property("withEllipsis", &RichText::withEllipsis, &RichText::SetWithEllipsis)
        .Property("withEllipsisMaxWidth", &RichText::withEllipsisMaxWidth, &RichText::SetWithEllipsisMaxWidth)
        .Property("withEllipsisMaxHeight", &RichText::withEllipsisMaxHeight, &RichText::SetWithEllipsisMaxHeight)
        .Property("emojiOffset", &RichText::emojiOffset, &RichText::SetEmojiOffset)
        .Property("underlineOffset", &RichText::underlineOffset, &RichText::SetUnderlineOffset)
        .Property("underlineWeight", &RichText::underlineWeight, &RichText::SetUnderlineWeight)
        .Property("hlinkSupportArabic", &RichText::hlinkSupportArabic, &RichText::SetHlinkSupportArabic)
        .Method("OnPointerDown", &RichText::OnPointerDown)
        .Method("OnPointerUp", &RichText::OnPointerUp)
        .Method("OnPointerClick", &RichText::OnPointerClick);
    modules.tavlo.Class<UIArabicText, MeshEffect>("UIArabicText").Property("textComponent", &UIArabicText::uiText);

    modules.tavlo.Class<TextStyleInfo>("TextStyleInfo")
        .Constructor<>()
        .Field("id", &TextStyleInfo::id)
        .Field("desc", &TextStyleInfo::desc)
        .Field("fontSize", &TextStyleInfo::fontSize)
        .Field("color", &TextStyleInfo::color)
        .Field("hasShadow", &TextStyleInfo::hasShadow)
        .Field("shadowColor", &TextStyleInfo::shadowColor)
        .Field("shadowDistance", &TextStyleInfo::shadowDistance)
        .Field("hasOutline", &TextStyleInfo::hasOutline)
        .Field("outlineColor", &TextStyleInfo::outlineColor)
        .Field("outlineDistance", &TextStyleInfo::outlineDistance)
        .Field("hasGradient", &TextStyleInfo::hasGradient)
        .Field("topColor", &TextStyleInfo::topColor)
        .Field("bottomColor", &TextStyleInfo::bottomColor);
    modules.tavlo.Class<TextStyleManager, Behaviour>("TextStyleManager")
        .Static("Instance", &TextStyleManager::Instance)
        .Static("GetTextStyleInfo", &TextStyleManager::GetTextStyleInfo)
        .Method("LoadTextStyleInfos", &TextStyleManager::LoadTextStyleInfos);
    modules.tavlo.Class<TextStyle, Behaviour>("TextStyle")
        .Property("id", &TextStyle::id, &TextStyle::SetId)
        .Property("alpha", &TextStyle::alpha, &TextStyle::SetAlpha)
        .Method("UpdateText", &TextStyle::UpdateText);

    modules.tavlo.Class<TyperText, MeshEffect>("TyperText")
        .Property("text", &TyperText::text, &TyperText::SetText)
        .Property("renderLen", &TyperText::renderLen, &TyperText::SetRenderLen)
        .Method("IsTyperTextFinish", &TyperText::IsTyperTextFinish);
    modules.tavlo.Class<I18N, Behaviour>("I18N")
        .StaticProperty("i18nCallback", &I18N::i18nCallback,
                        [](I18N::I18nCallback callback) { I18N::i18nCallback() = std::move(callback); })
        .Property("key", &I18N::key, &I18N::SetKey)
        .Property("text", &I18N::text)
        .Method("UpdateText", &I18N::UpdateText);
    modules.tavlo.Sub("I18N").Delegate("I18nCallback");
}

}  // namespace Tavlo
