#include "engine/http/CaFile.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"

namespace Morvex {

void CheckCaFileSize(const std::string& path) {
    if (File::Exists(path) && File::Size(path) > kMaxCaFileBytes) {
        throw Error("{} is larger than any list of authorities", path);
    }
}

}  // namespace Morvex
