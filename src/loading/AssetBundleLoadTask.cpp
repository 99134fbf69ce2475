/*
 * Takes one bundle through download, background read and opening, a step further with each poll.
 * DoUpdate calls Open on this task and on those it depends on that are not done, directly or
 * through others. When all of them have opened or failed, it links the bundles and marks the whole
 * set done at once, so a cycle finishes together.
 */
#include "loading/AssetBundleLoadTask.h"

#include <algorithm>

#include "core/ResourceFileDownloadManager.h"
#include "core/utility/Paths.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kFileScheme = "file://";

std::string PathOf(const std::string& url) {
    return url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : url;
}

}  // namespace

void AssetBundleLoadTask::Load() {
    if (const auto downloads = ResourceFileDownloadManager::Instance()) {
        _downloadTask = downloads->DownloadFile(_assetBundleName);
    }
    Open();
}

void AssetBundleLoadTask::DoUnload() {
    _downloadTask.reset();
    _loadRequest = {};
    _assetBundle.reset();
    // Keeps a later Open from starting the read again.
    _settled = true;
}

// Each bundle is asked only about itself, so bundles that depend on each other do not wait for each other.
void AssetBundleLoadTask::DoUpdate() {
    std::vector<AssetBundleLoadTask*> waiting{this};
    bool allOpen = true;
    // The list grows during the walk, so it goes by index; push_back may invalidate iterators.
    // When A and B depend on each other, A's poll makes it {A, B}, and B does not add A again.
    for (size_t i = 0; i < waiting.size(); ++i) {
        // The &= does not short-circuit, so the bundles further on advance even when this one is
        // not open yet.
        allOpen &= waiting[i]->Open();
        for (const auto& weak : waiting[i]->_depends) {
            AssetBundleLoadTask* depend = weak.lock().get();
            if (depend && !depend->IsDone() && std::ranges::count(waiting, depend) == 0) waiting.push_back(depend);
        }
    }
    if (!allOpen) return;

    for (AssetBundleLoadTask* task : waiting) {
        for (const auto& weak : task->_depends) {
            const auto depend = weak.lock();
            // Only bundles that opened are linked. One that failed is passed over, and those that
            // depend on it still become done.
            if (task->_assetBundle && depend && depend->_assetBundle) {
                task->_assetBundle->AddDependency(depend->_assetBundle);
            }
        }
        task->_done = true;
    }
}

bool AssetBundleLoadTask::Open() {
    if (_settled) return true;
    if (_downloadTask && !_downloadTask->Update()) return false;
    // A download that failed ends here too. MakeLoadUrl then falls back to the streaming assets if
    // the runtime files lack the bundle.
    _downloadTask.reset();

    if (!_loadRequest) {
        // The path is worked out here and captured by value, so the background job does not refer
        // to this task.
        _loadRequest = RunInBackground([path = PathOf(MakeLoadUrl())] { return BundleFiles::OpenArchive(path); });
    }
    if (!_loadRequest.IsDone()) return false;
    try {
        _assetBundle = std::make_shared<AssetBundle>(_assetBundleName, _loadRequest.Take());
    } catch (const std::exception& exception) {
        // A failure settles the task as well, so that its dependents do not wait forever. The
        // result tells a file that is there but did not open from one that is missing.
        const std::string url = MakeLoadUrl();
        _errorString = fmt::format(
            "AssetBundleLoadTask:Load AssetBundle Failed!!AssetBundle Name = {0}, url = {1}, Result = {2}, Error = {3}",
            _assetBundleName, url, File::Exists(PathOf(url)) ? "DataProcessingError" : "ConnectionError",
            exception.what());
        Log::Error("{}", *_errorString);
    }
    return _settled = true;
}

std::optional<AssetRequest> AssetBundleLoadTask::LoadAssetAsync(const std::string& assetName,
                                                                ObjectType assetType) const {
    if (!assetBundle() || !_assetBundle->Contains(assetName)) return std::nullopt;
    return AssetRequest(*_assetBundle, assetName, assetType);
}

std::string AssetBundleLoadTask::MakeLoadUrl() const {
    const std::string url = MakeLoadUrlInRuntimeFiles();
    // The runtime files come first, so a bundle there takes the place of the one in the streaming
    // assets.
    return File::Exists(PathOf(url)) ? url : MakeLoadUrlInStreamingAssets();
}

std::string AssetBundleLoadTask::MakeLoadUrlInRuntimeFiles() const {
    return fmt::format("{}{}/{}", kFileScheme, Utility::GetRuntimeFilesPath(), _assetBundleName);
}

std::string AssetBundleLoadTask::MakeLoadUrlInStreamingAssets() const {
    return fmt::format("{}/{}", Utility::GetStreamingAssetsBaseUrl(), _assetBundleName);
}

}  // namespace Tavlo
