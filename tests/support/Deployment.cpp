#include "support/Deployment.h"

#include <fmt/core.h>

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
        list += fmt::format("{}|{:x}|{}|{}|1\n", name, Utility::GetCRC32(content), version, content.size());
    }
    File::WriteAllText(Path::Combine(folder, "filelist.txt"), list);
}

}  // namespace

void WritePackage(const TempFolder& folder, const std::string& version, const Resources& files,
                  const std::string& config) {
    WriteListed(folder / "package", version, files);
    folder.Write("package/app.ini", "Identifier = org.example.test\nVersion = " + version);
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
    for (const auto& [name, text] : files) content.Write(name, text);
    const std::string path = server / fmt::format("{1}/{0}-{1}.zip", from, to);
    Directory::Create(server / to);
    std::vector<std::string> command{"zip", "-q", path};
    for (const auto& [name, text] : files) command.push_back(name);
    OutputOf(command, {.folder = content.path()});
    File::AppendText(server / "patchlist.txt", fmt::format("{}|{}|{}\n", from, to, File::Size(path)));
    return path;
}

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

std::string ScriptPackages::Of(std::string_view ran) {
    return std::string(AsText(Tavlo::VirtualFilePackage::Build(
        {{"lua64/main.lua", ToBytes(fmt::format("ran = '{}'", ran))}, {"lua64/other.lua", ToBytes("return 1")}})));
}

ScriptPackages::ScriptPackages()
    : broken{
          {loginPage, "is damaged: 0 files can be read from it"},
          {released.substr(0, released.size() - 7), "is damaged: its index is cut short"},
          // The index loses its last entry, and the package a script.
          {released.substr(0, released.size() - Tavlo::VirtualFilePackage::PACKAGE_SINGLE_FILE_INDEX_SIZE),
           "is damaged: no entry of its index holds the bytes from"},
          {Strings::ReplaceAll(released, "released", "releasee"), "does not have the checksum that its index gives"},
      } {}

}  // namespace Testing
