#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

/// Helpers for UTF-8 text. None of them depends on the process's locale.
namespace Morvex::Strings {

/// Without white space at either end, Unicode's included.
std::string_view Trim(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view characters);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// LF, CR LF and CR each end a line; a last line end starts no new line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Decimal, with an optional sign and white space around it; none for anything else or a number out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUint64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Up to seven significant digits: 0.1, 250, 1.5E+10.
std::string FormatFloat(float value);
/// Fills "{0}", "{1}"... from `args`; "{{" and "}}" are braces. Throws on a malformed pattern or a missing argument.
std::string Compose(std::string_view pattern, const std::vector<std::string>& args);

/// Two lower-case digits a byte.
std::string ToHex(ByteSpan bytes);

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// The text of a file: UTF-8 unless a byte-order mark says otherwise. The mark is dropped.
std::string Decode(ByteSpan bytes);

}  // namespace Morvex::Strings
