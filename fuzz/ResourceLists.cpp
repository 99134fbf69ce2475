// Whatever a list holds, no entry leads out of its folder, saving loses none, and a chain of patches has no gap.

#include <cstdlib>

#include "core/resources/PatchList.h"
#include "core/resources/ResourceFileList.h"
#include "engine/base/LogListeners.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    static const Testing::TempFolder folder;
    Log::SetSink([](auto...) {});
    // A first entry of our own, since a name that begins like a byte-order mark cannot survive at the head of a file.
    const std::string path = folder.Write("list.txt", "first|0|0|0|0\n" + std::string(AsText({data, size})));

    constexpr int kInstalled = 10000, kLatest = 10009;
    int reached = kInstalled;
    for (const auto& patch : Tavlo::PatchList(path).GetCriticalPatchList(kInstalled, kLatest)) {
        if (std::exchange(reached, patch.endVer) != patch.startVer) std::abort();
    }
    if (reached != kInstalled && reached != kLatest) std::abort();

    const Tavlo::ResourceFileList list(path);
    for (const auto& info : list.items()) {
        if (!Path::StaysInside(info.fileName) || !Path::StaysInside(info.DecodedName())) std::abort();
    }
    list.Save(FileWriter::Flush::Later);
    if (Tavlo::ResourceFileList(path).items() != list.items()) std::abort();
    return 0;
}
