/*
 * Turns text into a picture of a QR code and back through ZXing. A picture's rows run from the
 * bottom up while the library's run from the top down, so Encode flips each row as it paints and
 * Decode hands over the last row with a negative stride.
 */
#include "engine/video/QRCode.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <ZXing/TextUtfEncoding.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Morvex::QRCode {

Picture Encode(std::string_view text, int width, int height) {
    constexpr int kQuietZone = 4;
    // One pixel for each module, since the library would quietly exceed a size that is too small.
    ZXing::BitMatrix symbol;
    try {
        const std::string wellFormed = Strings::ToUtf8(Strings::ToUtf16(text));
        symbol = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                     .setEncoding(ZXing::CharacterSet::UTF8)
                     .setMargin(0)
                     .encode(ZXing::TextUtfEncoding::FromUtf8(wellFormed), 0, 0);
    } catch (const std::exception&) {
        throw Error("A text of {} bytes is too long for a QR code", text.size());
    }
    const int modules = symbol.width();
    // A symbol of 21 modules in 256x256 pixels takes 29 with its quiet zone, so the scale is 256 /
    // 29 = 8, the side 168 and the left edge 44.
    const int scale = std::min(width, height) / (modules + 2 * kQuietZone);
    // A size of zero or below ends here too, before a picture of it is made.
    if (scale < 1)
        throw Error("A text of {} bytes is too long for a QR code of {}x{} pixels", text.size(), width, height);

    const int side = modules * scale, left = (width - side) / 2, top = (height - side) / 2;
    Picture picture(width, height, Colors::kWhite);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With a height of 256 and a top of 44, the symbol's first row lands in row 211.
            if (symbol.get(x / scale, y / scale)) picture.at(left + x, height - 1 - top - y) = Colors::kBlack;
        }
    }
    return picture;
}

std::optional<std::string> Decode(const Picture& picture) {
    // Without pixels there is no last row to take below.
    if (picture.pixels.empty()) return std::nullopt;
    const int rowSize = picture.width * 4;
    const uint8_t* topRow = picture.bytes().last(rowSize).data();
    const ZXing::Result result =
        ZXing::ReadBarcode({topRow, picture.width, picture.height, ZXing::ImageFormat::RGBX, -rowSize},
                           ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? std::optional(result.text()) : std::nullopt;
}

}  // namespace Morvex::QRCode
