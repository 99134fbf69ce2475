#pragma once

#include "engine/assets/AssetImporters.h"
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Scene.h"

namespace Morvex {

/// Replaces every loaded scene by one without objects, which becomes the active one.
Ref<Scene> LoadEmptyScene(std::string name);
/// The same for the scene `name` of a bundle, at once. When it throws, the loaded scenes are as they were.
Ref<Scene> LoadScene(AssetBundle& bundle, const std::string& name);

/// LoadScene spread over frames. Nothing is replaced before the poll that finishes it.
class SceneRequest {
public:
    SceneRequest(AssetBundle& bundle, std::string name);

    /// Tells whether it is done.
    bool Update();
    float progress() const { return _record.progress(); }
    /// Empty unless it has failed.
    const std::string& error() const { return _error; }

private:
    std::weak_ptr<AssetBundle> _bundle;
    std::string _name;
    AssetRequest _record;
    bool _done = false;
    std::string _error;
};

ImportStep ImportScene(ImportSource& source);

}  // namespace Morvex
