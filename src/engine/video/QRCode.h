#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

/// QR codes of UTF-8 text. Safe on any thread.
namespace Morvex::QRCode {

/// Which pixels of a picture of that size are dark, row by row from the top. The symbol has the lowest level of error
/// correction and a quiet zone of four modules, and is centred at the largest whole scale that fits. Throws when the
/// text is too long for a QR code or for the size.
std::vector<bool> Encode(std::string_view text, int width, int height);

/// The text of the first QR code found in RGBA pixels, bottom row first.
std::optional<std::string> Decode(ByteSpan pixels, int width, int height);

}  // namespace Morvex::QRCode
