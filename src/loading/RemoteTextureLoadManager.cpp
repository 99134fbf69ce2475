/*
 * Shares web pictures so that requests for the same URL use one task and one texture, with a count
 * of users kept on the task. Load joins or starts the task and adds to the count; a request that
 * delivers no texture gives its share back itself, while a receiver does so through Unload.
 * Reaching zero frees nothing at once: a later pass removes the task, and a Load before then takes
 * it up again.
 */
#include "loading/RemoteTextureLoadManager.h"

#include "core/utility/Checksums.h"
#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "engine/graphics/Texture2D.h"
#include "loading/PictureRequest.h"

namespace Tavlo {

using namespace Morvex;

/// The one download of a URL, and the owner of its texture.
class InternalRemoteTextureLoadTask final : public LoadTaskBase {
public:
    explicit InternalRemoteTextureLoadTask(std::string url) : _url(std::move(url)) {}

    void Load() {
        _loadFromCache = File::Exists(GetCacheSavePath());
        if (!_loadFromCache) return Download();
        // The cached copy goes through the same request as a download, but without a save path, so
        // it is not written back over itself.
        _request.emplace("file://" + GetCacheSavePath());
    }

    void Unload() { Destroy(std::exchange(_texture, nullptr)); }
    const Ref<Texture2D>& GetTexture() const { return _texture; }

private:
    std::string GetCacheSavePath() const {
        return Utility::MakePersistentFilePath(fmt::format("cache/textures/{}", Utility::GetCRC32(_url)));
    }

    // The changing query keeps an HTTP cache from answering with an older copy. The save path
    // comes from the plain _url and so stays the same.
    void Download() { _request.emplace(fmt::format("{}?random={}", _url, Utility::TickCount()), GetCacheSavePath()); }

    void DoUpdate() override {
        if (!_request->Update()) return;
        if (auto& result = _request->result()) {
            _texture = Create<Texture2D>(std::move(result->picture), false, !_loadFromCache);
        } else if (std::exchange(_loadFromCache, false)) {
            Guarded([this] { File::Delete(GetCacheSavePath()); });
            return Download();
        } else {
            _errorString = _request->error();
        }
        // Also frees the file's bytes, which the result still holds after the picture has been
        // moved out.
        _request.reset();
        _done = true;
    }

    std::string _url;
    bool _loadFromCache = false;
    std::optional<PictureRequest> _request;
    Ref<Texture2D> _texture;
};

RemoteTextureLoadTask::RemoteTextureLoadTask(std::string url, RemoteTextureLoadCallback callback,
                                             std::shared_ptr<InternalRemoteTextureLoadTask> internalTask)
    : _url(std::move(url)), _internalTask(std::move(internalTask)) {
    Start(std::move(callback));
}

// The manager does not update the shared task directly; it advances through the requests that wait
// for it.
void RemoteTextureLoadTask::DoUpdate() { _done = _internalTask->Update(); }

bool RemoteTextureLoadTask::OnImageLoaded() {
    const Ref<Texture2D> texture = _internalTask->GetTexture();
    // Settled before the callback runs, so nothing the receiver does to the texture changes the
    // answer. Deliver is called first below, so a failed load reaches the receiver too.
    const bool loaded = static_cast<bool>(texture);
    return Deliver(texture) && loaded;
}

int RemoteTextureLoadManager::Load(const std::string& url, RemoteTextureLoadCallback callback) {
    return _taskList.Add(std::make_shared<RemoteTextureLoadTask>(url, std::move(callback), LoadInternal(url)));
}

void RemoteTextureLoadManager::Unload(const std::string& url) {
    const auto found = _internalTaskDic.find(url);
    if (found != _internalTaskDic.end() && found->second->GetRefCount() > 0) found->second->DecreaseRefCount();
}

std::shared_ptr<InternalRemoteTextureLoadTask> RemoteTextureLoadManager::LoadInternal(const std::string& url) {
    auto found = _internalTaskDic.find(url);
    if (found == _internalTaskDic.end()) {
        const auto task = std::make_shared<InternalRemoteTextureLoadTask>(url);
        task->Load();
        found = _internalTaskDic.emplace(url, task).first;
    }
    found->second->IncreaseRefCount();
    return found->second;
}

void RemoteTextureLoadManager::OnUpdate() {
    // Runs before the callbacks of this pass, so a texture given back in one of them lasts at
    // least until the next pass.
    UnloadUnusedInternalTasks();
    UpdateTasks();
}

void RemoteTextureLoadManager::OnDestroy() {
    // The map is emptied first, so an Unload by URL that arrives during the loop finds no entry.
    // Textures go whatever their count.
    for (const auto& [url, task] : std::exchange(_internalTaskDic, {})) task->Unload();
}

// One a frame, so that closing a long list of pictures causes no hitch.
void RemoteTextureLoadManager::UnloadUnusedInternalTasks() {
    const auto unused =
        std::ranges::find_if(_internalTaskDic, [](const auto& entry) { return entry.second->GetRefCount() == 0; });
    if (unused == _internalTaskDic.end()) return;
    unused->second->Unload();
    _internalTaskDic.erase(unused);
}

void RemoteTextureLoadManager::UpdateTasks() {
    _taskList.Update([this](const std::shared_ptr<RemoteTextureLoadTask>& task) {
        // Returns the share that LoadInternal took. Once nobody holds a failed task it leaves the
        // map, and a later Load tries the URL anew.
        if (!task->OnImageLoaded()) Unload(task->GetUrl());
    });
}

}  // namespace Tavlo
