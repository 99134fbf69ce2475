/*
 * Converts the list of bundles between a map in memory and a single JSON record in an archive,
 * where each bundle's name leads to its hash and its direct dependencies.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <map>

#include "engine/assets/BundleFiles.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Zip.h"

namespace Morvex {
namespace {
constexpr char kRecordName[] = "manifest.json";
}

AssetBundleManifest AssetBundleManifest::Load(const std::string& path) {
    const Json record = Json::Parse(AsText(BundleFiles::OpenArchive(path)->Read(kRecordName)));
    AssetBundleManifest manifest;
    for (const auto& [name, description] : record.members()) {
        // One bad name fails the whole load, so no partly filled manifest is returned.
        if (!Path::StaysInside(name)) throw Error("\"{}\" is no name for a bundle", name);
        Bundle& bundle = manifest.bundles[name];
        bundle.hash = description["hash"].AsString();
        for (const Json& other : description["dependencies"].items()) bundle.dependencies.push_back(other.AsString());
    }
    return manifest;
}

void AssetBundleManifest::Save(const std::string& path) const {
    Json record = Json::Object();
    // An unordered map has no fixed order, so the bundles are sorted by name to give equal
    // contents the same record.
    for (const auto& [name, bundle] : std::map(bundles.begin(), bundles.end())) {
        const Json dependencies = Json::Array({bundle.dependencies.begin(), bundle.dependencies.end()});
        record.Set(name, Json::Object({{"hash", bundle.hash}, {"dependencies", dependencies}}));
    }
    ZipWriter archive(path);
    archive.Add(kRecordName, ToBytes(record.Dump(2)));
    archive.Commit();
}

}  // namespace Morvex
