#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace Morvex {

/// Where scripts are looked for. Every script that a state loads is read through the one instance.
class LuaFileUtils {
public:
    /// Gives the bytes of the named script, or none when there is no such script.
    using ReadFileCallback = Callback<std::optional<Bytes>(const std::string& fileName)>;

    static LuaFileUtils& Instance();
    /// Forgets the search paths and the callback.
    void Dispose() { *this = {}; }

    /// `path` is a pattern in which "?" stands for the script's name. False when it is there already.
    bool AddSearchPath(const std::string& path, bool front = false);
    /// The first pattern's file that exists. An absolute name is the answer whether it exists or not.
    std::optional<std::string> FindFile(const std::string& fileName) const;
    /// What `readFileCallback` answers when it is set; otherwise the file that FindFile gives.
    std::optional<Bytes> ReadFile(const std::string& fileName) const;
    /// The places that were tried, a line each, to end an error message with.
    std::string FindFileError(const std::string& fileName) const;

    /// `fileName` ending in ".lua".
    static std::string WithExtension(const std::string& fileName);

    std::vector<std::string> searchPaths;
    ReadFileCallback readFileCallback;

private:
    std::vector<std::string> Candidates(std::string_view fileName) const;
};

}  // namespace Morvex
