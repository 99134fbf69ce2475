#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Picture.h"

/// QR codes of UTF-8 text. Safe on any thread.
namespace Morvex::QRCode {

/// An upright symbol, black on white, with the lowest level of error correction and a quiet zone of four modules,
/// centred at the largest whole scale that fits. Throws when the text is too long for a QR code or for the size.
Picture Encode(std::string_view text, int width, int height);

/// The text of the first QR code that is found.
std::optional<std::string> Decode(const Picture& picture);

}  // namespace Morvex::QRCode
