#include "pack/Packer.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/AppConst.h"
#include "core/SimpleConfig.h"
#include "core/VirtualFilePackage.h"
#include "core/resources/ResourceFileList.h"
#include "core/utility/Archives.h"
#include "core/utility/Checksums.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleEntry.h"
#include "engine/base/Strings.h"
#include "engine/base/Zip.h"
#include "engine/scene/Fields.h"
#include "pack/AtlasPacker.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr char kSettingsFile[] = "app.ini";
constexpr char kScriptFolder[] = "lua64/";

/// Takes the files below folders with one of these extensions out of `files`, and gives them by that folder.
std::map<std::string, FileSet> TakeFolders(FileSet& files, const std::set<std::string>& extensions) {
    std::map<std::string, FileSet> folders;
    for (auto file = files.begin(); file != files.end();) {
        const std::string& path = file->first;
        size_t slash = path.find('/');
        while (slash != std::string::npos && !extensions.contains(Path::GetExtension(path.substr(0, slash)))) {
            slash = path.find('/', slash + 1);
        }
        if (slash == std::string::npos) {
            ++file;
            continue;
        }
        folders[path.substr(0, slash)][path.substr(slash + 1)] = std::move(file->second);
        file = files.erase(file);
    }
    return folders;
}

class Packer {
public:
    /// Sorts the files into what they become, and refuses what the package cannot hold.
    explicit Packer(FileSet files) {
        files.erase(_names.FileListFileName);
        for (const std::string& name : {std::string(kSettingsFile), _names.AppConfigFileName}) {
            if (auto file = files.extract(name)) _settings.insert(std::move(file));
        }
        _scripts = TakeScripts(files);
        _bundles = TakeFolders(files, {"." + _names.DefaultAssetBundleExt, ".chs", ".eng", ".ar"});
        _files = std::move(files);
        CheckNames();
        for (const auto& [path, content] : _files) {
            if (path.ends_with(".7z")) CheckLzma(path, content);
        }
    }

    /// Into a folder that holds nothing yet.
    void WriteTo(std::string folder) {
        _package = std::move(folder);
        Directory::Create(_package);
        for (const auto& [name, content] : _settings) File::WriteAllBytes(PathOf(name), content);
        if (!_scripts.empty()) Write(_names.LuaPackFileName, VirtualFilePackage::Build(_scripts));
        PackBundles(std::move(_bundles));
        for (const auto& [path, content] : _files) Write(Strings::ToLower(path), content);
        WriteFileList();
    }

private:
    std::string PathOf(std::string_view name) const { return Path::Combine(_package, name); }

    void Write(const std::string& name, ByteSpan content) {
        _listed.insert(name);
        FileWriter writer(PathOf(name));
        writer.Write(content);
        writer.Commit(FileWriter::Flush::Later);
    }

    static std::vector<std::pair<std::string, Bytes>> TakeScripts(FileSet& files) {
        std::vector<std::pair<std::string, Bytes>> scripts;
        for (auto& [path, content] : files) {
            if (path.starts_with(kScriptFolder)) scripts.emplace_back(path, std::move(content));
        }
        for (const auto& script : scripts) files.erase(script.first);
        return scripts;
    }

    /// Each name that the package will hold, and the one that each file takes on the device, comes from one source.
    void CheckNames() const {
        std::map<std::string, std::string> taken;  // the name, and what it comes from
        const auto take = [&](const std::string& name, const std::string& source) {
            if (const auto [other, isNew] = taken.emplace(name, source); !isNew)
                throw Error("two sources would become \"{}\": {} and {}", name, other->second, source);
        };
        const auto quoted = [](std::string_view name) { return fmt::format("\"{}\"", name); };
        take(_names.FileListFileName, "the package's list");
        for (const std::string& name : {std::string(kSettingsFile), _names.AppConfigFileName}) take(name, quoted(name));
        if (!_scripts.empty()) take(_names.LuaPackFileName, fmt::format("the scripts of {}", kScriptFolder));
        if (!_bundles.empty()) take(_names.AssetBundleManifestName, "the bundles' manifest");
        for (const auto& [folder, content] : _bundles) {
            CheckListable(folder);
            take(Strings::ToLower(folder), quoted(folder + "/"));
        }
        for (const auto& [path, content] : _files) {
            CheckListable(path);
            const ResourceFileInfo item{.fileName = Strings::ToLower(path)};
            take(item.fileName, quoted(path));
            // The device holds it decoded, under the name without the suffix.
            if (item.IsCompressed()) take(item.DecodedName(), quoted(path));
        }
    }

    /// A name in a list that ends in .7z makes the host decode the file, at every start until it can.
    static void CheckLzma(const std::string& path, ByteSpan content) {
        try {
            const auto read = [&](std::span<uint8_t> buffer) {
                const size_t length = std::min(buffer.size(), content.size());
                std::ranges::copy(content.first(length), buffer.begin());
                content = content.subspan(length);
                return length;
            };
            Utility::DeLzma({read, content.size()}, {[](ByteSpan) {}});
        } catch (const std::exception& error) {
            throw Error("the file \"{}\" is not LZMA, as its name says: {}", path, error.what());
        }
    }

    /// A name is written into a line of the file list, which such a name would turn into one that the host cannot
    /// read: as an update, every start would end in its box.
    static void CheckListable(std::string_view name) {
        if (name.find('|') != name.npos)
            throw Error("the name {:?} holds a \"|\", which parts the fields of a list", name);
        if (name.find_first_of("\r\n") != name.npos)
            throw Error("the name {:?} holds a line break, which ends the line of a list", name);
    }

    void PackBundles(std::map<std::string, FileSet> bundles) {
        if (bundles.empty()) return;
        for (const auto& [folder, files] : bundles)
            _bundleNames.insert(AssetBundle::WithoutVariant(Strings::ToLower(folder)));
        for (auto& [folder, files] : bundles)
            Detail::ReadAt(folder, [&] { PackBundle(Strings::ToLower(folder), files); });
        _listed.insert(_names.AssetBundleManifestName);
        _manifest.Save(PathOf(_names.AssetBundleManifestName));
    }

    void PackBundle(const std::string& name, FileSet& files) {
        for (const auto& [folder, pictures] : TakeFolders(files, {".atlas"})) {
            Detail::ReadAt(folder, [&] {
                FileSet atlas = PackAtlas(Path::GetFileNameWithoutExtension(folder), pictures);
                files.merge(atlas);
                if (!atlas.empty()) throw Error("two sources would become \"{}\"", atlas.begin()->first);
            });
        }

        std::set<std::string> dependencies;
        ZipWriter archive(PathOf(name));
        for (auto& [path, content] : files) {
            if (path.ends_with(".json")) Detail::ReadAt(path, [&] { dependencies.merge(BundlesNamedIn(content)); });
            archive.Add(path, std::move(content));
        }
        _listed.insert(name);
        archive.Commit();

        AssetBundleManifest::Bundle& bundle = _manifest.bundles[name];
        bundle.hash = Utility::FileMD5(PathOf(name));
        dependencies.erase(AssetBundle::WithoutVariant(name));
        for (const std::string& other : dependencies)
            bundle.dependencies.push_back(other + "." + _names.DefaultAssetBundleExt);
    }

    std::set<std::string> BundlesNamedIn(ByteSpan record) const {
        std::set<std::string> named;
        for (const std::string& mention : CollectMentions(Json::Parse(Strings::Decode(record)))) {
            const std::string bundle = AssetReference::Parse(mention).bundle;
            if (_bundleNames.contains(bundle)) named.insert(bundle);
        }
        return named;
    }

    void WriteFileList() const {
        const auto version = SimpleConfig(PathOf(_names.AppConfigFileName)).GetString("ResourceVersion", "1.0.0");
        ResourceFileList list(PathOf(_names.FileListFileName));
        for (const std::string& name : _listed) {
            const Bytes content = File::ReadAllBytes(PathOf(name));
            list.AddItem(
                {name, fmt::format("{:08x}", Utility::GetCRC32(content)), version, static_cast<int>(content.size())});
        }
        list.Save(FileWriter::Flush::Later);
    }

    const AppConst _names;
    FileSet _settings, _files;
    std::vector<std::pair<std::string, Bytes>> _scripts;
    std::map<std::string, FileSet> _bundles;
    std::string _package;
    std::set<std::string> _bundleNames;  // without their variants
    std::set<std::string> _listed;
    AssetBundleManifest _manifest;
};

/// Replacing the folder deletes what it holds, which had better be an earlier package. `shown` is its path as given.
void CheckReplaceable(const std::string& package, const std::string& shown) {
    if (!Directory::Exists(package)) {
        if (File::Exists(package)) throw Error("\"{}\" is a file, not a folder for the package", shown);
        return;
    }
    const AppConst names;
    std::set<std::string> packed = {names.FileListFileName, kSettingsFile, names.AppConfigFileName};
    const ResourceFileList earlier(Path::Combine(package, names.FileListFileName));
    for (const ResourceFileInfo& item : earlier.items()) packed.insert(item.fileName);
    for (const std::string& file : Directory::ListFiles(package)) {
        if (!packed.contains(file))
            throw Error("\"{}\" holds \"{}\", which no package does: packing would delete it", shown, file);
    }
    // A package writes no folder that holds nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package)) {
        if (entry.is_directory() && std::filesystem::is_empty(entry.path())) {
            throw Error("\"{}\" holds the empty folder \"{}\", which no package does: packing would delete it", shown,
                        entry.path().lexically_relative(package).string());
        }
    }
}

/// Removes a package that was built but not put in its place, as when a refusal comes while it is written.
struct StagingFolder {
    std::string path;
    ~StagingFolder() {
        std::error_code ignored;  // what is left is cleared by the next run
        std::filesystem::remove_all(path, ignored);
    }
};

/// Where the old package waits while the new one moves in, on a file system that cannot swap two folders.
std::string OldPackage(const std::string& staging) { return staging + "-old"; }

/// Puts the new folder in the place of the old in one step, so that a kill leaves one of them whole there.
void Replace(const std::string& staging, const std::string& package) {
    if (!Directory::Exists(package)) {
        File::Move(staging, package);
        return;
    }
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, package.c_str(), RENAME_EXCHANGE) == 0) {
        Directory::Delete(staging);  // now the old package
        return;
    }
    if (errno != EINVAL) throw Error("Could not replace \"{}\": {}", package, std::strerror(errno));
    // A file system that cannot swap two folders leaves a moment without the package, which the next run mends.
    const std::string old = OldPackage(staging);
    Directory::Delete(old);
    File::Move(package, old);
    try {
        File::Move(staging, package);
    } catch (const std::exception&) {
        File::Move(old, package);
        throw;
    }
    Directory::Delete(old);
}

/// The host runs no package without these, nor extracts one without a Version.
void CheckApplication(const std::vector<std::string>& sources, const FileSet& files) {
    std::string where;
    for (const std::string& source : sources) where += fmt::format("{}\"{}\"", where.empty() ? "" : " + ", source);
    for (const std::string& name : {std::string(kSettingsFile), AppConst().AppConfigFileName}) {
        if (!files.contains(name)) throw Error("{} is no application: it has no {}", where, name);
    }
    // Of the layered sources, the last that has the file gives it.
    const auto read = [&](const std::string& name, std::string_view key) {
        const auto source = std::ranges::find_if(sources.rbegin(), sources.rend(), [&](const std::string& folder) {
            return File::Exists(Path::Combine(folder, name));
        });
        return SimpleConfig::ReadString(Path::Combine(*source, name), key, "");
    };
    const std::string version = read(kSettingsFile, "Version");
    if (version.empty()) throw Error("{} is no application: its {} has no Version", where, kSettingsFile);
    // The launcher extracts the package whenever the two differ, so at every start.
    const std::string configFile = AppConst().AppConfigFileName, appVersion = read(configFile, "AppVersion");
    if (appVersion.empty()) {
        throw Error("{} is no application: its {} has no AppVersion, which must equal the Version \"{}\" of its {}",
                    where, configFile, version, kSettingsFile);
    }
    if (appVersion != version) {
        throw Error("{} is no application: the AppVersion \"{}\" of its {} must equal the Version \"{}\" of its {}",
                    where, appVersion, configFile, version, kSettingsFile);
    }
}

}  // namespace

void Pack(const std::vector<std::string>& sources, const std::string& package, Whole whole) {
    std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(package));
    if (!canonical.has_filename()) canonical = canonical.parent_path();
    const std::string target = canonical.string();
    FileSet files;
    for (const std::string& source : sources) {
        if (!Directory::Exists(source)) throw Error("\"{}\" is no folder", source);
        if ((target + "/").starts_with(std::filesystem::canonical(source).string() + "/")) {
            throw Error("the package cannot lie inside its source \"{}\"", source);
        }
        for (const std::string& path : Directory::ListFiles(source)) {
            // A hidden folder, such as that of version control, is no more for shipping than a hidden file.
            const bool hidden = path.starts_with('.') || path.find("/.") != std::string::npos;
            if (!hidden) files[path] = File::ReadAllBytes(Path::Combine(source, path));
        }
    }
    if (whole == Whole::Application) CheckApplication(sources, files);
    Packer packer(std::move(files));

    // Built whole beside its place, where what a killed run left is cleared first.
    const std::string staging =
        Path::Combine(canonical.parent_path().string(), "." + canonical.filename().string() + ".packing");
    if (!Directory::Exists(target) && Directory::Exists(OldPackage(staging))) File::Move(OldPackage(staging), target);
    Directory::Delete(OldPackage(staging));
    CheckReplaceable(target, package);
    Directory::Delete(staging);
    const StagingFolder left{staging};
    packer.WriteTo(staging);
    FileWriter::FlushFileSystem(staging);
    Replace(staging, target);
}

}  // namespace Tavlo
