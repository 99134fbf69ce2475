// A downloaded patch is unpacked into its folder and nowhere else, or refused; a compressed file is unpacked or
// refused. The first byte picks zip or LZMA, the rest is the file.

#include <cstdlib>

#include "core/utility/Archives.h"
#include "engine/base/Error.h"
#include "engine/base/LogListeners.h"
#include "support/TempFolder.h"

using namespace Morvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint64_t kMaxUnpacked = 4 << 20;
    static const Testing::TempFolder folder;
    Log::SetSink([](auto...) {});
    if (size == 0) return 0;
    const ByteSpan file(data + 1, size - 1);
    // Deep enough that a name that climbs a few levels would still be seen.
    const std::string destination = folder / "a/b/c";
    Directory::Delete(folder.path());
    Directory::Create(destination);
    try {
        if (data[0] & 1) {
            Tavlo::Utility::DeLzmaDataToFile(file, folder / "unpacked", [](uint64_t, uint64_t outSize) {
                if (outSize > kMaxUnpacked) throw Error("enough");
            });
        } else {
            const std::string archive = folder.Write("patch.zip", AsText(file));
            Tavlo::Utility::UnzipToFolder(archive, destination);
        }
    } catch (const Error&) {
    }
    for (const std::string& name : Directory::ListFiles(folder.path())) {
        if (name != "patch.zip" && name != "unpacked" && !name.starts_with("a/b/c/")) std::abort();
    }
    return 0;
}
