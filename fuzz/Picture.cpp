// Any bytes are either refused or give a picture with as many pixels as its size says.

#include "engine/graphics/Picture.h"

#include <cstdlib>

#include "engine/base/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Morvex::Picture picture = Morvex::Picture::Decode({data, size});
        if (std::ssize(picture.pixels) != picture.width * picture.height) std::abort();
    } catch (const Morvex::Error&) {
    }
    return 0;
}
