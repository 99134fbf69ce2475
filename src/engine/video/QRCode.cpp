#include "engine/video/QRCode.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <ZXing/TextUtfEncoding.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Morvex::QRCode {

std::vector<bool> Encode(std::string_view text, int width, int height) {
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
    const int scale = std::min(width, height) / (modules + 2 * kQuietZone);
    if (scale < 1)
        throw Error("A text of {} bytes is too long for a QR code of {}x{} pixels", text.size(), width, height);

    const int side = modules * scale, left = (width - side) / 2, top = (height - side) / 2;
    std::vector<bool> dark(static_cast<size_t>(width) * height);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            dark[static_cast<size_t>(top + y) * width + left + x] = symbol.get(x / scale, y / scale);
        }
    }
    return dark;
}

std::optional<std::string> Decode(ByteSpan pixels, int width, int height) {
    const int rowSize = width * 4;
    if (width < 1 || height < 1 || pixels.size() < static_cast<size_t>(rowSize) * height) return std::nullopt;
    const uint8_t* topRow = pixels.data() + static_cast<size_t>(rowSize) * (height - 1);
    const ZXing::Result result = ZXing::ReadBarcode({topRow, width, height, ZXing::ImageFormat::RGBX, -rowSize},
                                                    ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? std::optional(result.text()) : std::nullopt;
}

}  // namespace Morvex::QRCode
