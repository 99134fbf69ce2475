#include "engine/http/CaFile.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"

namespace Morvex {

void CheckCaFileSize(const std::string& path) {
    if (File::Exists(path) && File::Size(path) > kMaxCaFileBytes) {
        throw Error("{} is larger than any list of authorities", path);
    }
}

std::string CaFileWithinLimit(std::string path, std::string_view users) {
    try {
        CheckCaFileSize(path);
    } catch (const Error& error) {
        Log::Error("{} trust none of the certificates of CaFile. {}", users, error.what());
        return "";
    }
    return path;
}

}  // namespace Morvex
