/*
 * Scenes are kept as unbuilt JSON records, and one becomes live objects only when it is loaded.
 * The importer wraps the record, Build makes its hierarchy under a holder object, and LoadScene
 * moves the holder's children into a fresh scene. SceneRequest polls an asset request for the same
 * record first, then runs LoadScene within a single Update.
 */
#include "engine/assets/SceneRequest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/LevelTime.h"

namespace Morvex {
namespace {

/// A scene stays a record until it is loaded, so that its objects do not exist twice.
struct SceneRecord final : Asset {
    explicit SceneRecord(Json record) : record(std::move(record)) {}

    Json record;
};

std::string FileOf(const std::string& scene) { return Path::GetFileName(scene) + ".scene.json"; }

Ref<GameObject> Build(AssetBundle& bundle, const std::string& name) {
    const Ref<SceneRecord> stored = bundle.LoadAsset<SceneRecord>(FileOf(name));
    try {
        if (stored->record.Contains("components")) throw Error("a scene has only children");
        // References inside the record are resolved from the same bundle, by name and wanted type.
        return LoadHierarchy(stored->record, [&](const Json& reference, ObjectType wanted) {
            return bundle.LoadAsset(reference.AsString(), wanted);
        });
    } catch (const Error& error) {
        throw Error("bundle \"{}\": {}: {}", bundle.name(), FileOf(name), error.what());
    }
}

}  // namespace

ImportStep ImportScene(ImportSource& source) {
    return [record = std::move(source.record)](ImportContext&) mutable -> Ref<Object> {
        return Create<SceneRecord>(std::move(record));
    };
}

Ref<Scene> LoadEmptyScene(std::string name) {
    // A copy taken before the new scene is created, so that the loop below destroys only the old
    // ones.
    const auto replaced = Scene::loaded();
    const Ref<Scene> scene = Create<Scene>(std::move(name));
    Scene::SetActive(*scene);
    Time::MarkLevelLoaded();
    for (const Ref<Scene>& old : replaced) DestroyImmediate(old);
    return scene;
}

Ref<Scene> LoadScene(AssetBundle& bundle, const std::string& name) {
    // Build comes first because it throws on a bad record, and nothing has been replaced yet.
    const Ref<GameObject> holder = Build(bundle, name);
    const Ref<Scene> scene = LoadEmptyScene(name);
    // Walks a copy of the children, since moving a root out may change the holder's own list.
    for (const Ref<Transform>& root : std::vector(holder->transform()->children())) {
        if (root && scene) root->gameObject()->MoveToScene(*scene);
    }
    DestroyImmediate(holder);
    return scene;
}

SceneRequest::SceneRequest(AssetBundle& bundle, std::string name)
    : _bundle(bundle.weak_from_this()),
      _name(std::move(name)),
      _record(bundle, FileOf(_name), ObjectType::Of<SceneRecord>()) {}

bool SceneRequest::Update() {
    // While the record is pending _done is still false, so this one return serves both cases.
    if (_done || !_record.Update()) return _done;
    // Set before the load, so that a failed one also ends the request and is not tried again at
    // the next poll.
    _done = true;
    _error = _record.error();
    if (!_error.empty()) return true;
    try {
        LoadScene(*_bundle.lock(), _name);
    } catch (const Error& error) {
        _error = error.what();
    }
    return true;
}

}  // namespace Morvex
