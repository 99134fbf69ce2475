#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/AssetImporters.h"
#include "engine/base/Background.h"

namespace Morvex {

class AssetBundle;
class BundleFiles;

/// One file of a bundle on its way to being an asset: read and decoded first, then made into objects. A failure is
/// kept, since the file will not change.
class BundleEntry final : private ImportContext {
public:
    BundleEntry(AssetBundle& bundle, std::shared_ptr<BundleFiles> files, std::string path, std::string name,
                AssetImporters::Match kind);

    /// Has a worker do the first half, and tells whether it has.
    bool Prepare();
    /// Once it is prepared: the entries that its record seems to name.
    std::vector<std::shared_ptr<BundleEntry>> FindMentioned() const;
    /// Does whatever is left of both halves. A failure shows in Get.
    void Import();
    bool IsSettled() const { return _asset || _error; }

    /// The named part; without a name the asset, or else its first part or component of that type. None if none fits.
    Ref<Object> Get(const std::string& part, ObjectType type);

    /// The bundle is going: stops the work on the first half, destroys the objects, and fails every later Get.
    void Close();

private:
    struct Prepared {
        ImportStep step;
        std::vector<std::string> mentions;
    };
    struct Part {
        std::string name;
        Ref<Object> object;
    };

    Callback<Prepared()> FirstHalf() const;
    void TakePrepared(const Callback<Prepared()>& take);
    void Fail(std::string_view reason);
    void DestroyObjects();

    Callback<Ref<Object>(const Json&, ObjectType)> references() override;
    void Keep(const std::string& part, const Ref<Object>& object) override;

    AssetBundle* _bundle;  // null once closed
    std::shared_ptr<BundleFiles> _files;
    std::string _path;
    std::string _name;
    Importer _importer;
    bool _fromDisk;

    std::stop_source _stopper;
    Pending<Prepared> _pending;
    Prepared _prepared;
    bool _importing = false;
    Ref<Object> _asset;
    std::vector<Part> _parts;
    std::optional<std::string> _error;
};

/// Every text in the record that could be a reference to an asset.
std::vector<std::string> CollectMentions(const Json& record);

}  // namespace Morvex
