/*
 * Builds what an installation or an update reads: a package folder, a download server with its
 * version and patch lists, and script packages written byte by byte. WritePackage and Publish
 * share WriteListed, which puts files beside the list of their checksums, and Mismatches compares
 * a folder with the same map of plain contents. For script packages, FormsOfRelease has LaidOut
 * write one release in several layouts and adds cuts of it, and the ScriptPackages constructor
 * keeps these beside the damaged ones.
 */
#include "support/Deployment.h"

#include <fmt/core.h>

#include <optional>

#include "core/VirtualFilePackage.h"
#include "core/resources/ResourceFileList.h"
#include "core/utility/Archives.h"
#include "core/utility/Checksums.h"
#include "engine/base/Strings.h"
#include "support/Process.h"

namespace Testing::Deployment {

using namespace Morvex;
using namespace Tavlo;

namespace {

void WriteListed(const std::string& folder, const std::string& version, const Resources& files) {
    std::string list;
    for (const auto& [name, content] : files) {
        const std::string path = Path::Combine(folder, name);
        name.ends_with(".7z") ? Utility::LzmaDataToFile(AsBytes(content), path) : File::WriteAllText(path, content);
        // Checksum and size are those of the plain content, also for a .7z name, whose file holds
        // the compressed bytes. The checksum is hexadecimal without leading zeros.
        list += fmt::format("{}|{:x}|{}|{}|1\n", name, Utility::GetCRC32(content), version, content.size());
    }
    File::WriteAllText(Path::Combine(folder, "filelist.txt"), list);
}

}  // namespace

void WritePackage(const TempFolder& folder, const std::string& version, const Resources& files,
                  const std::string& config) {
    WriteListed(folder / "package", version, files);
    folder.Write("package/app.ini", "Identifier = org.example.test\nVersion = " + version);
    // The caller's settings follow the two version lines, so `config` may hold several lines of
    // its own.
    folder.Write("package/config.ini", fmt::format("AppVersion = {0}\nResourceVersion = {0}\n{1}", version, config));
}

void Publish(const TempFolder& server, const std::string& baseUrl, const std::string& version, const Resources& files) {
    WriteListed(server / version, version, files);
    server.Write("version.ini", fmt::format("ResourceVersion = {}\nPatchBaseUrl = {}\n", version, baseUrl));
    server.Write("svrlist.lua", "return 'servers'");
}

std::string PublishPatch(const TempFolder& server, const std::string& from, const std::string& to,
                         const Resources& files) {
    const TempFolder content;
    for (const auto& [name, text] : files) {
        name.ends_with(".7z") ? Utility::LzmaDataToFile(AsBytes(text), content / name)
                              : void(content.Write(name, text));
    }
    // From 1.0.0 to 1.0.1 this gives 1.0.1/1.0.0-1.0.1.zip under the server folder.
    const std::string path = server / fmt::format("{1}/{0}-{1}.zip", from, to);
    Directory::Create(server / to);
    std::vector<std::string> command{"zip", "-q", path};
    for (const auto& [name, text] : files) command.push_back(name);
    // Runs inside the content folder, so the archive holds the names relative to it.
    OutputOf(command, {.folder = content.path()});
    // Appending lets several patches be published to one server. The size can only be read once
    // zip has written the file.
    File::AppendText(server / "patchlist.txt", fmt::format("{}|{}|{}\n", from, to, File::Size(path)));
    return path;
}

// Gives the names of missing or differing files, each followed by a space, and an empty string if
// all match. Files are looked up by their decoded names and compared with the plain content.
std::string Mismatches(const std::string& folder, const Resources& files) {
    std::string names;
    for (const auto& [name, content] : files) {
        const std::string path = Path::Combine(folder, ResourceFileInfo{name}.DecodedName());
        if (!File::Exists(path) || AsText(File::ReadAllBytes(path)) != content) names += name + " ";
    }
    return names;
}

}  // namespace Testing::Deployment

namespace Testing {

using namespace Morvex;

namespace {

/// Choices that a packer makes, beyond what the format says.
struct Layout {
    std::optional<uint32_t> crc32;  // stored for every file, in place of the content's own
    bool reversed = false;          // the files' data in the other order than their entries
    size_t alignment = 1;           // each file's data begins at a multiple of this
    std::string sharedBy;           // the path of one more entry, which names the last file's bytes
    size_t strayBytes = 0;          // after the index
};

// Writes the version, the position of the index, the data, and then one entry of 20 bytes per
// file: id (8), checksum, offset and size (4 each). `files` must not be empty if `sharedBy` is
// set, as that entry repeats the last file's offset and size.
std::string LaidOut(const std::vector<std::pair<std::string, std::string>>& files, const Layout& layout) {
    using Tavlo::VirtualFilePackage;
    std::string data;
    // Alignment counts from the start of the package, so the header is added before rounding up
    // and taken off again. With a header of 8 bytes, 20 bytes of data and an alignment of 16, 28
    // becomes 32 and the data grows to 24. An alignment of 1 changes nothing.
    const auto pad = [&] {
        data.resize((VirtualFilePackage::PACKAGE_HEADER_SIZE + data.size() + layout.alignment - 1) / layout.alignment *
                        layout.alignment -
                    VirtualFilePackage::PACKAGE_HEADER_SIZE);
    };
    std::vector<uint32_t> offsets(files.size());
    for (size_t k = 0; k < files.size(); ++k) {
        const size_t i = layout.reversed ? files.size() - 1 - k : k;
        pad();
        // Stored under the file's own index, so the entries keep their order even when the data is
        // reversed.
        offsets[i] = VirtualFilePackage::PACKAGE_HEADER_SIZE + data.size();
        data += files[i].second;
    }
    pad();
    Bytes package;
    AppendLittleEndian<uint32_t>(package, VirtualFilePackage::PACKAGE_VERSION);
    AppendLittleEndian<uint32_t>(package, VirtualFilePackage::PACKAGE_HEADER_SIZE + data.size());
    package.insert(package.end(), data.begin(), data.end());
    const auto entry = [&](const std::string& path, const std::string& content, uint32_t offset) {
        AppendLittleEndian<uint64_t>(package, VirtualFilePackage::RelativePathToFileId(path));
        AppendLittleEndian<uint32_t>(package, layout.crc32.value_or(Tavlo::Utility::GetCRC32(content)));
        AppendLittleEndian<uint32_t>(package, offset);
        AppendLittleEndian<uint32_t>(package, content.size());
    };
    for (size_t i = 0; i < files.size(); ++i) entry(files[i].first, files[i].second, offsets[i]);
    if (!layout.sharedBy.empty()) entry(layout.sharedBy, files.back().second, offsets.back());
    return std::string(AsText(package)) + std::string(layout.strayBytes, 's');
}

std::vector<ScriptPackages::Form> FormsOfRelease() {
    // Long enough for the longest cut to end inside the data, in a patch too, where it is compressed.
    std::string other = "-- ";
    // A fixed sequence of mixed letters: the same in every run, yet hard to compress. It stands in
    // a Lua comment, so only the last line of the script does anything.
    for (uint32_t state = 1; other.size() < 400; state = state * 1103515245 + 12345) other += 'a' + (state >> 16) % 26;
    other += "\nreturn 'released'";
    const std::vector<std::pair<std::string, std::string>> files = {{"lua64/main.lua", "ran = require 'other'"},
                                                                    {"lua64/other.lua", other}};
    const std::string plain = LaidOut(files, {});
    std::vector<ScriptPackages::Form> forms = {
        {"crc32 of the content", plain},
        {"crc32 0", LaidOut(files, {.crc32 = 0})},
        {"crc32 of something else", LaidOut(files, {.crc32 = 0x1234abcd})},
        {"7 stray bytes after the index", LaidOut(files, {.strayBytes = 7})},
        {"files in the other order", LaidOut(files, {.reversed = true})},
        {"files padded to 16 bytes", LaidOut(files, {.alignment = 16})},
        {"two ids naming the same bytes", LaidOut(files, {.sharedBy = "lua64/again.lua"})},
    };
    // The index is two entries of 20 bytes. Cuts of 7 and 19 end inside the last entry, 20 removes
    // exactly that one, 40 removes both, and 300 also takes 260 bytes of the data.
    for (const size_t cut : {7, 19, 20, 40, 300}) forms.push_back({fmt::format("cut {}", cut), plain, cut, true});
    // The file then ends inside the last entry, whose file's bytes no entry holds.
    for (const size_t cut : {7, 19}) forms.push_back({fmt::format("cut {}, unmeasured", cut), plain, cut, false});
    return forms;
}

}  // namespace

std::string ScriptPackages::Of(std::string_view ran) {
    return std::string(AsText(Tavlo::VirtualFilePackage::Build(
        {{"lua64/main.lua", ToBytes(fmt::format("ran = '{}'", ran))}, {"lua64/other.lua", ToBytes("return 1")}})));
}

// The last four bytes of a package are the size in its last entry, here replaced by 255 in
// little-endian order. The length 4 is passed because the string would otherwise end at its first
// zero byte. The entry before it stays intact, hence the one readable file in the message.
ScriptPackages::ScriptPackages()
    : broken{
          {loginPage, "is damaged: 0 files can be read from it"},
          {std::string(AsText(Tavlo::VirtualFilePackage::Build({}))), "is damaged: its index names no file"},
          // The last entry's file would reach past the index.
          {released.substr(0, released.size() - 4) + std::string("\xff\x00\x00\x00", 4),
           "is damaged: 1 files can be read from it"},
      },
      forms(FormsOfRelease()) {}

}  // namespace Testing
