#pragma once

#include <string>
#include <vector>

#include "core/containers/LuaByteBuffer.h"
#include "engine/base/Callback.h"

namespace Tavlo {

struct InputStream {
    /// Fills the buffer as far as it can; 0 at the end.
    Morvex::Callback<size_t(std::span<uint8_t>)> read;
    uint64_t length = 0;
};

struct OutputStream {
    Morvex::Callback<void(Morvex::ByteSpan)> write;
};

/// Files as scripts know them. Safe on any thread. A failure throws, and leaves the destination as it was.
namespace Utility {

/// Deletes the file, or makes its folder when there is no file. The functions here need neither.
void MakeSureCanSaveToPath(const std::string& filePath);
void ForceWriteAllBytes(const std::string& destFile, Morvex::ByteSpan bytes);
void WriteAllText(const std::string& path, std::string_view text);
/// Empty for a missing file.
std::string ReadAllText(const std::string& path);
std::vector<std::string> ReadAllLines(const std::string& path);
LuaByteBuffer ReadFileToLua(const std::string& path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
void CreateDirectory(const std::string& path);
/// False for a missing file.
bool RemoveFile(const std::string& path);

void ForceCopyFile(const std::string& srcFile, const std::string& destFile);
/// Copies the files in and below `srcDir` whose names match a pattern with "*" and "?".
void CopyDirectory(const std::string& srcDir, const std::string& destDir, const std::string& searchPartern);
void CopyStream(const InputStream& inStream, const OutputStream& outStrem);

/// Excludes the file from the device's cloud backup, on a platform that has such a mark. Android and Linux have none.
inline void SetNoBackupFlag(const std::string& /*path*/) {}

}  // namespace Utility
}  // namespace Tavlo
