/*
 * Writes the input to a file, tries it as a replacement package, then opens it and looks up keys
 * taken from the input itself.
 */
#include "core/VirtualFilePackage.h"
#include "engine/base/LogListeners.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Morvex;
    static const Testing::TempFolder folder;
    Log::SetSink([](auto...) {});
    const std::string path = folder.Write("lua.pak", AsText({data, size}));
    Tavlo::VirtualFilePackage::CanReplaceScripts(path, false);  // as a fetched one is tried
    const Tavlo::VirtualFilePackage package(path, Tavlo::FileAccess::Read);
    // Each offset is tried, so a key is met wherever it is stored: 10 bytes give offsets 0 to 2,
    // fewer than 8 give none.
    for (size_t at = 0; at + 8 <= size; ++at)
        package.ReadFile(package.FindFileIndex(LoadLittleEndian<uint64_t>(data + at)));
    return 0;
}
