/*
 * Indexes a bundle's files by name and turns a textual reference into an asset. The reference is
 * parsed and leads to an entry here, in the built-in bundle or in a direct dependency, and that
 * entry gives the object for the wanted part and type. Dependencies are held weakly, so a bundle
 * does not keep the others alive.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/BundleEntry.h"
#include "engine/assets/BundleFiles.h"
#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"

namespace Morvex {
namespace {

constexpr char kBuiltInName[] = "builtin";

struct BuiltInBundle {
    std::shared_ptr<AssetBundle> bundle =
        std::make_shared<AssetBundle>(kBuiltInName, BundleFiles::OpenFolder(Application::BuiltInPath("")));
};

}  // namespace

AssetReference AssetReference::Parse(std::string_view text) {
    AssetReference reference;
    // The colon is handled before the slash, as a bundle's name may hold slashes itself:
    // "ui/common:Icons/close" gives "ui/common", "Icons" and "close".
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        reference.bundle = Strings::ToLower(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    const size_t slash = text.find('/');
    reference.asset = text.substr(0, slash);
    if (slash != std::string_view::npos) reference.part = text.substr(slash + 1);
    return reference;
}

AssetBundle::AssetBundle(std::string name, std::shared_ptr<BundleFiles> files) : _name(std::move(name)) {
    for (const std::string& path : files->paths()) {
        const std::string fileName = Path::GetFileName(path);
        const AssetImporters::Match kind = Service<AssetImporters>().Find(fileName);
        if (!kind.importer) continue;
        const std::string assetName = fileName.substr(0, fileName.size() - kind.suffixLength);
        const auto entry = std::make_shared<BundleEntry>(*this, files, path, assetName, kind);
        // Where two folders hold files of the same name, the first one listed keeps it.
        _entries.try_emplace(Strings::ToLower(fileName), entry);

        // A template has the first claim on a name that it shares with its model or its picture.
        auto& named = _entries[Strings::ToLower(assetName)];
        // "Hero.png" and "Hero.json" both claim "hero", and the second gets it in either order.
        // Otherwise the first file listed keeps the name.
        if (!named || Strings::EqualsIgnoreCase(fileName, assetName + ".json")) named = entry;
    }
}

AssetBundle::~AssetBundle() {
    // An entry can stand under both its file name and its asset name, so Close may run on it
    // twice.
    for (const auto& [name, entry] : _entries) entry->Close();
}

AssetBundle& AssetBundle::BuiltIn() { return *Service<BuiltInBundle>().bundle; }

std::string AssetBundle::WithoutVariant(std::string_view name) {
    return std::string(name.substr(0, name.size() - Path::GetExtension(name).size()));
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return FindEntry(AssetReference::Parse(assetName)) != nullptr;
}

void AssetBundle::AddDependency(const std::shared_ptr<AssetBundle>& bundle) {
    // "ui/login.eng" and "ui/login.fra" share the key "ui/login", so the one added last takes it.
    _dependencies[WithoutVariant(bundle->name())] = bundle;
}

std::shared_ptr<BundleEntry> AssetBundle::FindEntry(const AssetReference& reference) const {
    if (reference.bundle.empty() || reference.bundle == WithoutVariant(_name)) {
        const auto entry = _entries.find(Strings::ToLower(reference.asset));
        return entry == _entries.end() ? nullptr : entry->second;
    }
    if (reference.bundle == kBuiltInName) return BuiltIn().FindEntry(reference);
    const auto dependency = _dependencies.find(reference.bundle);
    const auto bundle = dependency == _dependencies.end() ? nullptr : dependency->second.lock();
    // The dependency knows itself by this same name, so the search ends there and does not go on
    // to its own dependencies.
    return bundle ? bundle->FindEntry(reference) : nullptr;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view text, ObjectType type) {
    const AssetReference reference = AssetReference::Parse(text);
    Ref<Object> asset;
    // Objects made by code are tried before the built-in bundle's files. A text without a colon,
    // as used inside that bundle, is passed on whole, since npos + 1 is 0.
    if ((reference.bundle.empty() ? _name : reference.bundle) == kBuiltInName) {
        asset = Service<AssetImporters>().FindBuiltIn(std::string(text.substr(text.find(':') + 1)));
    }
    if (!asset) {
        const auto entry = FindEntry(reference);
        if (!entry) throw Error("bundle \"{}\" finds no asset \"{}\"", _name, text);
        asset = entry->Get(reference.part, type);
    }
    // One check covers both sources, the code-made objects and the entries.
    if (!asset || !type.matches(*asset)) throw Error("bundle \"{}\": \"{}\" is no {}", _name, text, TypeName(*type.id));
    return asset;
}

}  // namespace Morvex
