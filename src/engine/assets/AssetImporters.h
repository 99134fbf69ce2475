#pragma once

#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace Morvex {

class FileOnDisk;

/// One file of a bundle, as the first half of its importer gets it.
struct ImportSource {
    std::string name;  // without folder and suffix
    /// The importer may move these away.
    Bytes bytes;
    /// In place of `bytes`, for a kind of file that is read from disk where it is large: the file there, held for as
    /// long as it is read.
    std::shared_ptr<const FileOnDisk> file;
    /// Requested once the asset is no longer wanted, as when its bundle is unloaded at quit. Long work then breaks off
    /// by throwing.
    std::stop_token stop;
    /// The file parsed, when its name ends in ".json". The assets that it names are loaded ahead of it.
    Json record;
    /// The JSON in "<file>.import"; null when there is no such file.
    Json settings;
    /// Another file of the bundle, by its path from this one's folder. Throws when it is missing.
    Callback<Bytes(const std::string& path)> readFile;
};

/// What the second half of an importer works with.
class ImportContext {
public:
    /// Gives the asset that a stored reference names, or throws. Fits FromJson and LoadHierarchy.
    virtual Callback<Ref<Object>(const Json& reference, ObjectType wanted)> references() = 0;

    /// Makes an object that goes with the bundle, or at once should the import fail. The asset itself needs no
    /// `part`; with one, records can refer to the object as "Asset/part".
    template <class T, class... Args>
    Ref<T> Make(const std::string& part, Args&&... args) {
        return Own(part, Create<T>(std::forward<Args>(args)...));
    }
    /// The same for an object that was made some other way.
    template <class T>
    Ref<T> Own(const std::string& part, Ref<T> object) {
        Keep(part, object);
        return object;
    }

protected:
    ~ImportContext() = default;

private:
    virtual void Keep(const std::string& part, const Ref<Object>& object) = 0;
};

/// The second half of an importer: makes the objects, on the main thread, and gives the asset itself, which the bundle
/// then names and owns. Runs once.
using ImportStep = Callback<Ref<Object>(ImportContext&)>;

/// The first half: parses and decodes on a worker thread, so it touches no object and no service. Either half fails the
/// load by throwing, and the names of bundle and file are put in front of the message.
///
///     ImportStep ImportFont(ImportSource& source) {
///         return [bytes = std::move(source.bytes)](ImportContext&) mutable { return Create<Font>(std::move(bytes)); };
///     }
using Importer = ImportStep (*)(ImportSource&);

/// The service that knows which files are assets. Each folder adds its kinds where it registers its components:
///
///     Service<AssetImporters>().Add(".ttf", ImportFont);
///     Service<AssetImporters>().Add(".clip.json", ImportRecord<AnimationClip>);  // see RecordImporter.h
class AssetImporters {
public:
    struct Match {
        Importer importer = nullptr;
        size_t suffixLength = 0;
        bool fromDisk = false;
    };

    /// `fromDisk` for files that may be too large to hold in memory: the importer gets `file` and no `bytes` for one
    /// that is not small.
    void Add(std::string suffix, Importer importer, bool fromDisk = false) {
        _importers[std::move(suffix)] = {importer, fromDisk};
    }
    /// By the longest suffix that fits, in any case of letters.
    Match Find(std::string_view fileName) const;

    /// An asset made by code, which records call "builtin:<name>". Whoever gives it also keeps and owns it.
    void AddBuiltIn(std::string name, Callback<Ref<Object>()> get) { _builtIns[std::move(name)] = std::move(get); }
    Ref<Object> FindBuiltIn(const std::string& name) const;

private:
    struct Kind {
        Importer importer;
        bool fromDisk;
    };

    std::map<std::string, Kind, std::less<>> _importers;
    std::map<std::string, Callback<Ref<Object>()>> _builtIns;
};

}  // namespace Morvex
