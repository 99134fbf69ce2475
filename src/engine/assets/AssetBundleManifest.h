#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Morvex {

/// The list of an application's bundles. Its file is itself a bundle, with one record.
struct AssetBundleManifest {
    struct Bundle {
        /// 128 bits in hexadecimal, which change with the content.
        std::string hash;
        /// The bundles that its records refer to directly.
        std::vector<std::string> dependencies;
    };

    /// Both throw.
    static AssetBundleManifest Load(const std::string& path);
    void Save(const std::string& path) const;

    std::unordered_map<std::string, Bundle> bundles;
};

}  // namespace Morvex
