/*
 * Turns a locale name such as "pt_BR.UTF-8" into a SystemLanguage and holds the table of names and
 * codes behind it. The table has one row for each enumerator, in the enum's order, so a row's
 * index is the enumerator's value and can be cast to it. LanguageOfLocale settles the Chinese
 * variants and a few aliases itself and leaves the rest to a search of the table. Codes are
 * compared with case.
 */
#include "engine/base/SystemLanguage.h"

#include <algorithm>

namespace Morvex {
namespace {

// The search stops at the first match, so "en" gives English and not the Unknown row, which has
// the same code. The codes "zh_Hans" and "zh_Hant" are there for readers of the table: the search
// gets a code cut at "_" and cannot reach them.
constexpr LanguageNames kLanguages[] = {{"Afrikaans", "af"},
                                        {"Arabic", "ar"},
                                        {"Basque", "eu"},
                                        {"Belarusian", "be"},
                                        {"Bulgarian", "bg"},
                                        {"Catalan", "ca"},
                                        {"Chinese", "zh"},
                                        {"Czech", "cs"},
                                        {"Danish", "da"},
                                        {"Dutch", "nl"},
                                        {"English", "en"},
                                        {"Estonian", "et"},
                                        {"Faroese", "fo"},
                                        {"Finnish", "fi"},
                                        {"French", "fr"},
                                        {"German", "de"},
                                        {"Greek", "el"},
                                        {"Hebrew", "he"},
                                        {"Hungarian", "hu"},
                                        {"Icelandic", "is"},
                                        {"Indonesian", "id"},
                                        {"Italian", "it"},
                                        {"Japanese", "ja"},
                                        {"Korean", "ko"},
                                        {"Latvian", "lv"},
                                        {"Lithuanian", "lt"},
                                        {"Norwegian", "nn"},
                                        {"Polish", "pl"},
                                        {"Portuguese", "pt"},
                                        {"Romanian", "ro"},
                                        {"Russian", "ru"},
                                        {"SerboCroatian", "hr"},
                                        {"Slovak", "sk"},
                                        {"Slovenian", "sl"},
                                        {"Spanish", "es"},
                                        {"Swedish", "sv"},
                                        {"Thai", "th"},
                                        {"Turkish", "tr"},
                                        {"Ukrainian", "uk"},
                                        {"Vietnamese", "vi"},
                                        {"ChineseSimplified", "zh_Hans"},
                                        {"ChineseTraditional", "zh_Hant"},
                                        {"Unknown", "en"}};
// Catches a row or an enumerator added on one side only, but not two rows that have changed
// places.
static_assert(std::size(kLanguages) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

std::span<const LanguageNames> Languages() { return kLanguages; }

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "de_AT.UTF-8" leaves "de". Without a separator the position is npos, and the whole text is
    // the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    // The variant has been cut from the code, so this looks at the whole locale. A bare "zh"
    // passes by and is found in the table as Chinese.
    if (locale.starts_with("zh_") || locale.starts_with("zh-")) {
        const std::string_view variant = locale.substr(3);
        // "zh_TW.UTF-8" leaves "TW.UTF-8", which is none of these and so counts as Traditional, as
        // "HK" does.
        const bool simplified = variant.starts_with("CN") || variant.starts_with("SG") || variant.starts_with("Hans");
        return simplified ? SystemLanguage::ChineseSimplified : SystemLanguage::ChineseTraditional;
    }
    // The table has one code a language, "nn" and "hr" for these two, so their other codes are
    // matched here.
    if (code == "no" || code == "nb") return SystemLanguage::Norwegian;
    if (code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
    // "C.UTF-8" has been cut to "C" by now. The search would make Unknown of these.
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;

    const auto found = std::ranges::find(kLanguages, code, &LanguageNames::code);
    // The distance from the first row is the enumerator: "ar" is found in row 1, which is Arabic.
    return found == std::end(kLanguages) ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - kLanguages);
}

}  // namespace Morvex
