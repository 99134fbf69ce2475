#include "pack/Packer.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/AppConst.h"
#include "core/SimpleConfig.h"
#include "core/VirtualFilePackage.h"
#include "core/resources/ResourceFileList.h"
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
    explicit Packer(std::string package) : _package(std::move(package)) {}

    void Pack(FileSet files) {
        files.erase(_names.FileListFileName);
        FileSet settings;
        for (const std::string& name : {std::string(kSettingsFile), _names.AppConfigFileName}) {
            if (auto file = files.extract(name)) settings.insert(std::move(file));
        }
        auto scripts = TakeScripts(files);
        auto bundles = TakeFolders(files, {"." + _names.DefaultAssetBundleExt, ".chs", ".eng", ".ar"});
        for (const auto& [folder, content] : bundles) CheckListable(folder);
        for (const auto& [path, content] : files) CheckListable(path);

        for (const auto& [name, content] : settings) File::WriteAllBytes(PathOf(name), content);
        if (!scripts.empty()) Write(_names.LuaPackFileName, VirtualFilePackage::Build(scripts));
        PackBundles(std::move(bundles));
        for (const auto& [path, content] : files) Write(Strings::ToLower(path), content);
        WriteFileList();
    }

private:
    std::string PathOf(std::string_view name) const { return Path::Combine(_package, name); }

    void List(const std::string& name) {
        if (!_listed.insert(name).second) throw Error("two sources would become \"{}\"", name);
    }

    void Write(const std::string& name, ByteSpan content) {
        List(name);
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
        List(_names.AssetBundleManifestName);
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
        List(name);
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
        const std::string path = PathOf(_names.FileListFileName);
        const ResourceFileList earlier(path);
        for (const ResourceFileInfo& item : earlier.items()) {
            if (!_listed.contains(item.fileName)) File::Delete(PathOf(item.fileName));
        }
        File::Delete(path);

        const auto version = SimpleConfig(PathOf(_names.AppConfigFileName)).GetString("ResourceVersion", "1.0.0");
        ResourceFileList list(path);
        for (const std::string& name : _listed) {
            const Bytes content = File::ReadAllBytes(PathOf(name));
            list.AddItem(
                {name, fmt::format("{:08x}", Utility::GetCRC32(content)), version, static_cast<int>(content.size())});
        }
        list.Save(FileWriter::Flush::Later);
    }

    const AppConst _names;
    std::string _package;
    std::set<std::string> _bundleNames;  // without their variants
    std::set<std::string> _listed;
    AssetBundleManifest _manifest;
};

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
    const std::string target = std::filesystem::weakly_canonical(package).string() + "/";
    FileSet files;
    for (const std::string& source : sources) {
        if (!Directory::Exists(source)) throw Error("\"{}\" is no folder", source);
        if (target.starts_with(std::filesystem::canonical(source).string() + "/")) {
            throw Error("the package cannot lie inside its source \"{}\"", source);
        }
        for (const std::string& path : Directory::ListFiles(source)) {
            // A hidden folder, such as that of version control, is no more for shipping than a hidden file.
            const bool hidden = path.starts_with('.') || path.find("/.") != std::string::npos;
            if (!hidden) files[path] = File::ReadAllBytes(Path::Combine(source, path));
        }
    }
    if (whole == Whole::Application) CheckApplication(sources, files);
    Packer(package).Pack(std::move(files));
}

}  // namespace Tavlo
