#pragma once

#include <string>
#include <string_view>

namespace Morvex {
class Text;
class Transform;
}  // namespace Morvex

/// The part of UIUtil that puts text on a text component.
namespace Tavlo::UIUtil {

/// The way to show plain text: Arabic is shaped and laid out from the right.
void SetText(Morvex::Text& text, std::string_view txt);
/// For a display text that ArabicTextParser has prepared.
void SetArabicText(Morvex::Text& text, std::string_view arabicText);
void SetRichTextWithEllipsisMaxWidth(Morvex::Transform& trans, std::string_view subPath, float maxWidth);

/// Emoji become tags. `maxLength` counts UTF-16 units of the result; 0 or less is no limit.
std::string EmojiToRichText(std::string_view rawStr, int maxLength);

/// Without surrogates, private-use and unassigned characters and dingbats, which fitting never keeps.
std::u16string RemoveUnmeasurable(std::u16string_view content);
/// Without its last placeholder, or else its last UTF-16 unit.
std::u16string_view RemoveLastWord(std::u16string_view content, bool* isRemoveQuad);
/// The content if it fits; otherwise its longest beginning that fits together with the ellipsis. A wrapping text is
/// held to the height and any other to the width, and a limit of 0 or less is that of the text's rectangle.
std::string GetTextWithAccurateEllipsis(Morvex::Text& text, std::string_view content, std::string_view ellipsis,
                                        float maxWidth, float maxHeight, int* removeQuadCount);

}  // namespace Tavlo::UIUtil
