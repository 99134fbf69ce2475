// Any text is either refused or gives a shader whose levels name only passes that it has.

#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/graphics/ShaderSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto source = Morvex::ShaderSource::Parse(Morvex::AsText({data, size}), "fuzz");
        for (const auto& level : source.levels) {
            if (level.firstPass + level.passCount > source.passes.size()) std::abort();
        }
    } catch (const Morvex::Error&) {
    }
    return 0;
}
