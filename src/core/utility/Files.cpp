/*
 * Offers file and folder operations, most of them passed straight on to File and Directory. What
 * is added here is the preparation of a destination, name patterns for copying a folder, an empty
 * text in place of a missing file, and a buffered copy between two streams.
 */
#include "core/utility/Files.h"

#include <fnmatch.h>

#include "engine/base/File.h"
#include "engine/base/Strings.h"

namespace Tavlo::Utility {

using namespace Morvex;

namespace {

// fnmatch reads a bracket as the start of a set, so each one becomes a set that holds only itself:
// "a[1].txt" turns into "a[[]1].txt" and matches the name "a[1].txt". FNM_NOESCAPE keeps a
// backslash ordinary too. Without its own case, "*.*" would miss names that have no dot.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // "*.*" has always meant every file, and a bracket is an ordinary character.
    return pattern == "*.*" ||
           fnmatch(Strings::ReplaceAll(pattern, "[", "[[]").c_str(), name.c_str(), FNM_NOESCAPE) == 0;
}

}  // namespace

void MakeSureCanSaveToPath(const std::string& filePath) {
    const std::string folder = Path::GetDirectoryName(filePath);
    // A file that could be deleted proves that its folder exists, so the folder is made only when
    // nothing was deleted. A bare file name has no folder to make.
    if (!File::Delete(filePath) && !folder.empty()) Directory::Create(folder);
}

void ForceWriteAllBytes(const std::string& destFile, ByteSpan bytes) { File::WriteAllBytes(destFile, bytes); }
void WriteAllText(const std::string& path, std::string_view text) { File::WriteAllText(path, text); }
std::string ReadAllText(const std::string& path) { return File::Exists(path) ? File::ReadAllText(path) : ""; }

std::vector<std::string> ReadAllLines(const std::string& path) {
    const std::string text = File::ReadAllText(path);
    const auto lines = Strings::SplitLines(text);
    return {lines.begin(), lines.end()};
}

LuaByteBuffer ReadFileToLua(const std::string& path) { return LuaByteBuffer(File::ReadAllBytes(path)); }
bool FileExists(const std::string& path) { return File::Exists(path); }
bool DirectoryExists(const std::string& path) { return Directory::Exists(path); }
void CreateDirectory(const std::string& path) { Directory::Create(path); }
bool RemoveFile(const std::string& path) { return File::Delete(path); }
void ForceCopyFile(const std::string& srcFile, const std::string& destFile) { File::Copy(srcFile, destFile); }

void CopyDirectory(const std::string& srcDir, const std::string& destDir, const std::string& searchPartern) {
    const std::string folder = Path::WithSlashes(srcDir);
    for (const std::string& name : Directory::ListFiles(folder)) {
        // Only the last part of the name is matched, but the whole relative name is used for the
        // copy, which keeps the subfolders: with "*.lua", "ui/main.lua" matches and goes to
        // "ui/main.lua" below destDir.
        if (!MatchesPattern(Path::GetFileName(name), searchPartern)) continue;
        ForceCopyFile(Path::Combine(folder, name), Path::Combine(destDir, name));
    }
}

void CopyStream(const InputStream& inStream, const OutputStream& outStrem) {
    // One buffer serves all rounds. A read may fill only part of it, so just the bytes read are
    // written.
    Bytes buffer(256 * 1024);
    while (const size_t length = inStream.read(buffer)) outStrem.write(ByteSpan(buffer).first(length));
}

}  // namespace Tavlo::Utility
