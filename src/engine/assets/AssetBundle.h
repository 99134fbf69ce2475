#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace Morvex {

class BundleEntry;
class BundleFiles;

/// The parts of "ui/common:Icons/close". Only the asset's name is always there.
struct AssetReference {
    static AssetReference Parse(std::string_view text);

    std::string bundle;  // without its variant
    std::string asset;
    std::string part;
};

/// A set of files that become assets when they are first asked for. It owns those assets: they are destroyed with it,
/// at the end of that frame. docs/content.md tells how assets are named. Main thread only.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    /// `name` is the bundle's path in the resource layout, such as "ui/login.eng".
    AssetBundle(std::string name, std::shared_ptr<BundleFiles> files);
    ~AssetBundle();

    /// The assets that come with the host, which every bundle may refer to as "builtin:...".
    static AssetBundle& BuiltIn();
    /// "ui/login" for "ui/login.eng".
    static std::string WithoutVariant(std::string_view name);

    const std::string& name() const { return _name; }
    bool Contains(std::string_view assetName) const;
    /// Lets the records here refer to the assets of `bundle`, for as long as that lasts.
    void AddDependency(const std::shared_ptr<AssetBundle>& bundle);

    /// Loads at once, with all that the asset refers to; AssetRequest spreads the same over frames. Throws an Error
    /// that names bundle, file and field, also when the asset is of another type.
    Ref<Object> LoadAsset(std::string_view reference, ObjectType type);
    template <class T>
    Ref<T> LoadAsset(std::string_view reference) {
        return LoadAsset(reference, ObjectType::Of<T>()).template As<T>();
    }

    /// Null for a reference that leads nowhere.
    std::shared_ptr<BundleEntry> FindEntry(const AssetReference& reference) const;

private:
    std::string _name;
    std::unordered_map<std::string, std::shared_ptr<BundleEntry>> _entries;  // by lower-cased name and file name
    std::unordered_map<std::string, std::weak_ptr<AssetBundle>> _dependencies;
};

}  // namespace Morvex
