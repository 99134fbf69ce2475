// Whatever a configuration file holds, saving it and reading it again gives the same values.

#include <cstdlib>

#include "core/SimpleConfig.h"
#include "engine/base/Bytes.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Testing::TempFolder folder;
    // A first key of our own, since one that begins like a byte-order mark cannot survive at the head of a file.
    const std::string path = folder.Write("config.ini", "first = 1\n" + std::string(Morvex::AsText({data, size})));
    const Tavlo::SimpleConfig first(path);
    if (first.GetString("first", "").empty()) return 0;
    first.Save();
    const Tavlo::SimpleConfig second(path);
    for (const auto& [key, value] : first.entries()) {
        if (second.GetString(key, "") != value || second.GetInt(key, 1) != first.GetInt(key, 1)) std::abort();
    }
    return 0;
}
