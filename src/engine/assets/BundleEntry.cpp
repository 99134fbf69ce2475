/*
 * Takes one file of a bundle through two halves. FirstHalf reads and decodes without touching the
 * entry, so it can run on a worker through Prepare or directly in Import; it yields a step and the
 * mentions. Import runs that step, which may lead to the Get of other entries, and Keep records
 * what it makes. An entry is settled once it has an asset or an error, and Get answers from
 * either.
 */
#include "engine/assets/BundleEntry.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"

namespace Morvex {
namespace {

/// Imports nest as deep as their references do, and the stack has an end.
constexpr int kMaxImportDepth = 64;

// How many imports are under way inside one another, over all entries. It is a type of its own so
// that Service can hold it.
struct ImportDepth {
    int value = 0;
};

// Collects too much rather than too little, since FindMentioned drops whatever leads to no entry.
void AddMentions(const Json& json, std::set<std::string>& mentions) {
    if (json.IsString()) {
        mentions.insert(json.AsString());
    } else if (json.IsArray()) {
        for (const Json& item : json.items()) AddMentions(item, mentions);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.members()) {
            // Skips only plain texts under these keys: {"name": "Hut", "mesh": "hut.glb"} yields
            // just "hut.glb", while a list under "name" is still searched.
            if (!value.IsString() || (key != "name" && key != "id" && key != "tag")) AddMentions(value, mentions);
        }
    }
}

}  // namespace

std::vector<std::string> CollectMentions(const Json& record) {
    std::set<std::string> mentions;
    AddMentions(record, mentions);
    return {mentions.begin(), mentions.end()};
}

BundleEntry::BundleEntry(AssetBundle& bundle, std::shared_ptr<BundleFiles> files, std::string path, std::string name,
                         AssetImporters::Match kind)
    : _bundle(&bundle),
      _files(std::move(files)),
      _path(std::move(path)),
      _name(std::move(name)),
      _importer(kind.importer),
      _fromDisk(kind.fromDisk) {}

Callback<BundleEntry::Prepared()> BundleEntry::FirstHalf() const {
    // Captures copies and not `this`, so the work does not depend on the entry staying alive.
    // CopiesFolder is called here because it is for the main thread only.
    return [files = _files, path = _path, name = _name, importer = _importer, fromDisk = _fromDisk,
            copies = BundleFiles::CopiesFolder(), stop = _stopper.get_token()] {
        ImportSource source{.name = name, .stop = stop};
        if (fromDisk) {
            BundleFiles::ForReading taken = files->OnDisk(path, copies, stop);
            source.bytes = std::move(taken.bytes);
            source.file = std::move(taken.file);
        } else {
            source.bytes = files->Read(path);
        }
        if (Strings::ToLower(path).ends_with(".json")) source.record = Json::Parse(Strings::Decode(source.bytes));
        // The settings of "tree.png" lie in "tree.png.import". Read throws for a missing file,
        // hence the question first.
        if (files->Contains(path + ".import")) {
            source.settings = Json::Parse(Strings::Decode(files->Read(path + ".import")));
        }
        // Names are relative to the file's own folder: "hut.bin" asked for by "models/hut.gltf" is
        // "models/hut.bin".
        source.readFile = [files, folder = Path::GetDirectoryName(path)](const std::string& other) {
            return files->Read(Path::Combine(folder, other));
        };
        // Before the importer runs, because it may move the record away, as ImportTemplate does.
        std::vector<std::string> mentions = CollectMentions(source.record);
        return Prepared{importer(source), std::move(mentions)};
    };
}

void BundleEntry::TakePrepared(const Callback<Prepared()>& take) {
    try {
        _prepared = take();
    } catch (const std::exception& exception) {
        Fail(exception.what());
    }
    _pending = {};
}

// Only the first call starts the work, and later ones poll. True also means that it failed, which
// IsSettled then shows.
bool BundleEntry::Prepare() {
    if (IsSettled() || _prepared.step) return true;
    if (!_pending) _pending = RunInBackground(FirstHalf());
    if (!_pending.IsDone()) return false;
    TakePrepared([this] { return _pending.Take(); });
    return true;
}

std::vector<std::shared_ptr<BundleEntry>> BundleEntry::FindMentioned() const {
    std::vector<std::shared_ptr<BundleEntry>> entries;
    for (const std::string& mention : _prepared.mentions) {
        if (auto entry = _bundle->FindEntry(AssetReference::Parse(mention))) entries.push_back(std::move(entry));
    }
    return entries;
}

void BundleEntry::Import() {
    // Does not wait for a worker that has already begun: the first half runs here, and
    // TakePrepared drops the pending one.
    if (!IsSettled() && !_prepared.step) TakePrepared(FirstHalf());
    if (IsSettled()) return;

    int& depth = Service<ImportDepth>().value;
    ++depth;
    _importing = true;
    try {
        // Thrown inside the try, so the 65th nested import fails like any other and the count
        // still comes down.
        if (depth > kMaxImportDepth) throw Error("its references nest too deeply");
        // Moved out of the member, so that the step and the data it holds are freed as soon as it
        // has run.
        const Ref<Object> asset = std::exchange(_prepared, {}).step(*this);
        Keep("", asset);
        // A template keeps the name that its record gives it, and a shader the one that it is found by.
        if (asset->name().empty()) asset->SetName(_name);
        // Set last, so that the entry does not count as settled while it is still being made.
        _asset = asset;
    } catch (const std::exception& exception) {
        Fail(exception.what());
    }
    _importing = false;
    --depth;
}

Ref<Object> BundleEntry::Get(const std::string& part, ObjectType type) {
    // When A names B and B names A, the second request for A arrives while its step is still
    // running. Without this it would go round again.
    if (_importing) throw Error("\"{}\" refers to itself", _path);
    Import();
    if (_error) throw Error("{}", *_error);

    if (part.empty() && type.matches(*_asset)) return _asset;
    if (const auto object = _asset.As<GameObject>(); object && part.empty()) {
        if (Component* component = object->FindComponent(type)) return component;
    }
    // Parts are tried in the order in which they were kept, so the first of two with the same name
    // and type wins.
    const auto found = std::ranges::find_if(_parts, [&](const Part& candidate) {
        return candidate.object && (part.empty() || candidate.name == part) && type.matches(*candidate.object);
    });
    return found == _parts.end() ? nullptr : found->object;
}

void BundleEntry::Close() {
    if (!_bundle) return;
    // Needs the bundle's name for its message, so it comes before the pointer is cleared.
    Fail("the bundle has been unloaded");
    _stopper.request_stop();
    _pending = {};
    _bundle = nullptr;
}

void BundleEntry::Fail(std::string_view reason) {
    _error = fmt::format("bundle \"{}\": {}: {}", _bundle->name(), _path, reason);
    _prepared = {};
    DestroyObjects();
}

// The asset itself is among the parts, as Import passes it to Keep, so its own reference only has
// to be cleared.
void BundleEntry::DestroyObjects() {
    for (const Part& part : _parts) Destroy(part.object);
    _parts.clear();
    _asset = nullptr;
}

Callback<Ref<Object>(const Json&, ObjectType)> BundleEntry::references() {
    // Holds `this` and reaches through the bundle, so it may be called only while the entry lives
    // and is open.
    return
        [this](const Json& reference, ObjectType wanted) { return _bundle->LoadAsset(reference.AsString(), wanted); };
}

void BundleEntry::Keep(const std::string& part, const Ref<Object>& object) {
    if (const auto asset = object.As<Asset>(); asset && asset->address().empty()) {
        // Part "Roof" of "models/hut.glb" in the bundle "props" becomes "props:hut.glb/Roof": the
        // folder is left out. An asset that already has an address keeps it.
        asset->SetAddress(fmt::format("{}:{}{}{}", AssetBundle::WithoutVariant(_bundle->name()),
                                      Path::GetFileName(_path), part.empty() ? "" : "/", part));
    }
    if (object->name().empty()) object->SetName(part);
    _parts.push_back({part, object});
}

}  // namespace Morvex
