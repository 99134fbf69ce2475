/*
 * Turns a script's name into file paths by putting it in place of "?" in each search pattern, in
 * list order, and reads the first file that exists. The same candidate list feeds both the lookup
 * and the text that reports a failed one. A callback that is set takes over reading entirely, with
 * no fallback to the disk when it gives none.
 */
#include "engine/script/LuaFileUtils.h"

#include <algorithm>

#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"

namespace Morvex {
namespace {
constexpr std::string_view kExtension = ".lua";
}

LuaFileUtils& LuaFileUtils::Instance() { return Service<LuaFileUtils>(); }

bool LuaFileUtils::AddSearchPath(const std::string& path, bool front) {
    // A path that is already listed keeps its place, even when `front` is set.
    if (std::ranges::find(searchPaths, path) != searchPaths.end()) return false;
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), path);
    return true;
}

std::optional<std::string> LuaFileUtils::FindFile(const std::string& fileName) const {
    if (fileName.empty()) return "";
    if (Path::IsAbsolute(fileName)) return WithExtension(fileName);
    for (const std::string& path : Candidates(fileName)) {
        if (File::Exists(path)) return path;
    }
    return std::nullopt;
}

std::optional<Bytes> LuaFileUtils::ReadFile(const std::string& fileName) const {
    if (readFileCallback) return readFileCallback(fileName);
    const auto path = FindFile(fileName);
    // Tested here as well, because FindFile returns an absolute name untested.
    return path && File::Exists(*path) ? std::optional(File::ReadAllBytes(*path)) : std::nullopt;
}

std::string LuaFileUtils::FindFileError(const std::string& fileName) const {
    std::string text;
    for (const std::string& path : Candidates(fileName)) text += "\n\tno file '" + path + "'";
    return text;
}

std::string LuaFileUtils::WithExtension(const std::string& fileName) {
    return fileName.ends_with(kExtension) ? fileName : fileName + std::string(kExtension);
}

std::vector<std::string> LuaFileUtils::Candidates(std::string_view fileName) const {
    // The patterns bring their own extension: with "/app/?.lua", both "ui/main" and "ui/main.lua"
    // become "/app/ui/main.lua".
    if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
    std::vector<std::string> paths;
    for (const std::string& pattern : searchPaths) paths.push_back(Strings::ReplaceAll(pattern, "?", fileName));
    return paths;
}

}  // namespace Morvex
