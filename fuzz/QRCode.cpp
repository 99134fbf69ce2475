// Whatever the camera sees is read as a QR code or passed over. The first byte is the width of the picture, the rest
// its grey levels, the top row first.

#include "engine/video/QRCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    if (size < 2 || data[0] == 0) return 0;
    const int width = data[0], height = static_cast<int>((size - 1) / width);
    if (height == 0) return 0;
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t grey = data[1 + y * width + x];
            picture.at(x, height - 1 - y) = {grey, grey, grey};
        }
    }
    QRCode::Decode(picture);
    return 0;
}
