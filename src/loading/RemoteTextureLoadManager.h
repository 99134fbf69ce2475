#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"
#include "loading/LoadRequests.h"

namespace Morvex {
class Texture2D;
}

namespace Tavlo {

class InternalRemoteTextureLoadTask;

/// `tex` is none when the load failed.
using RemoteTextureLoadCallback = Morvex::Callback<void(Morvex::Ref<Morvex::Texture2D> tex)>;

/// One request for the picture at a URL.
class RemoteTextureLoadTask final : public LoadRequest<RemoteTextureLoadCallback> {
public:
    RemoteTextureLoadTask(std::string url, RemoteTextureLoadCallback callback,
                          std::shared_ptr<InternalRemoteTextureLoadTask> internalTask);

    /// True when a texture has gone to a receiver.
    bool OnImageLoaded();
    const std::string& GetUrl() const { return _url; }

private:
    void DoUpdate() override;

    std::string _url;
    std::shared_ptr<InternalRemoteTextureLoadTask> _internalTask;
};

/// Shares pictures from the web, one download and one texture for each URL, with a cache on disk. The texture stays
/// the manager's: a receiver gives it back with Unload, and after a failed or cancelled load has nothing to give back.
class RemoteTextureLoadManager final : public Morvex::Behaviour,
                                       public Morvex::SingleInstance<RemoteTextureLoadManager> {
public:
    /// Gives the load's serial; the callback runs in a later pass of the manager.
    int Load(const std::string& url, RemoteTextureLoadCallback callback);
    void Unload(const std::string& url);
    void CancelLoad(int serial) { _taskList.Cancel(serial); }

private:
    void OnCreate() override { s_Instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<InternalRemoteTextureLoadTask> LoadInternal(const std::string& url);
    void UnloadUnusedInternalTasks();
    void UpdateTasks();

    LoadRequests<RemoteTextureLoadTask> _taskList;
    std::map<std::string, std::shared_ptr<InternalRemoteTextureLoadTask>> _internalTaskDic;
};

}  // namespace Tavlo
