#include "core/resources/ResourceDownloader.h"

#include <algorithm>
#include <unordered_set>

namespace Tavlo {

using namespace Morvex;
using namespace std::chrono_literals;

namespace {

constexpr int kLastBackgroundPriority = 9999;
constexpr auto kFirstRetryDelay = 50ms;
constexpr int kMaxDelayDoublings = 8;  // about 13 seconds
constexpr auto kLongestWait = 1h;

}  // namespace

ResourceDownloader::ResourceDownloader(const Settings& settings)
    : _localFileList(settings.localListPath), _requiredFileList(settings.requiredListPath) {
    GenerateDownloadTaskList(settings);
    if (settings.downloadsInBackground) _threads.emplace_back([this] { BackgroundDownloadProc(); });
    for (int i = 0; i < settings.foregroundThreadCount; ++i)
        _threads.emplace_back([this] { ForegroundDownloadProc(); });
}

void ResourceDownloader::Stop() {
    _stopped.request_stop();
    _threads.clear();
}

void ResourceDownloader::GenerateDownloadTaskList(const Settings& settings) {
    const ResourceFileList remoteFileList(settings.remoteListPath);
    for (const ResourceFileInfo& info : remoteFileList.items()) {
        if (info.priority <= 0 || _localFileList.IsCurrent(info)) continue;
        Job& job = _allDownloadTaskDic[info.fileName];
        job.task = std::make_shared<ResourceFileDownloadTask>(info, settings.downloadBaseUrl, settings.downloadSaveDir);
        if (info.priority <= kLastBackgroundPriority) _backgroundDownloadTaskList.push_back(&job);
    }
    std::ranges::sort(_backgroundDownloadTaskList, {},
                      [](const Job* job) { return job->task->resourceFileInfo().priority; });
    _unfinishedCount = _allDownloadTaskDic.size();
}

std::shared_ptr<ResourceFileDownloadTask> ResourceDownloader::DownloadFile(const std::string& fileName) {
    Lock lock(_mutex);
    const auto found = _allDownloadTaskDic.find(fileName);
    if (found == _allDownloadTaskDic.end()) return nullptr;
    Job& job = found->second;
    job.requested = true;
    if (job.inPool) {
        std::erase(_backgroundDownloadTaskList, &job);
        job.notBefore = {};
        Requeue(job);
    }
    lock.unlock();
    AddToRequiredFileList(job.task->resourceFileInfo());
    return job.task;
}

void ResourceDownloader::BackgroundDownloadProc() {
    Lock lock(_mutex);
    SetDownloading(background, true);
    while (!_stopped.stop_requested() && !_backgroundDownloadTaskList.empty()) {
        if (foreground.downloading) {
            WaitForChange(lock, Clock::now() + kLongestWait);
        } else if (Job* job = PopOrWait(_backgroundDownloadTaskList, lock); job && Attempt(*job, background, lock)) {
            Log::Error("BackgroundDownloadProc:Task Is Not Done!!Retry!!!!file = {0}",
                       job->task->resourceFileInfo().fileName);
            Requeue(*job);
            // When the network is down every file fails at once, each for the first time.
            _changed.wait_for(lock, _stopped.get_token(), kFirstRetryDelay, [] { return false; });
        }
    }
    SetDownloading(background, false);
    Log::Info("BackgroundDownloadProc:download Finished!!");
}

void ResourceDownloader::ForegroundDownloadProc() {
    Lock lock(_mutex);
    // Any unfinished file may still be requested, or come back from a failed background attempt.
    while (!_stopped.stop_requested() && _unfinishedCount > 0) {
        Job* job = PopOrWait(_foregroundDownloadTaskList, lock);
        if (!job) continue;
        SetDownloading(foreground, ++_foregroundDownloadCount > 0);
        if (Attempt(*job, foreground, lock)) {
            Log::Error("ForegroundDownloadProc:Task Is Not Done!!Retry!!file = {0}",
                       job->task->resourceFileInfo().fileName);
            Requeue(*job);
        }
        SetDownloading(foreground, --_foregroundDownloadCount > 0);
    }
    Log::Info("ForegroundDownloadProc:download Finished!!");
}

ResourceDownloader::Job* ResourceDownloader::PopOrWait(Queue& queue, Lock& lock) {
    const auto now = Clock::now();
    auto nextDue = now + kLongestWait;
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        Job* job = *entry;
        if (job->notBefore <= now) {
            queue.erase(entry);
            job->inPool = false;
            return job;
        }
        nextDue = std::min(nextDue, job->notBefore);
    }
    WaitForChange(lock, nextDue);
    return nullptr;
}

bool ResourceDownloader::Attempt(Job& job, Lane& lane, Lock& lock) {
    lock.unlock();
    if (!MarkNotInstalled()) {
        lock.lock();
        return false;
    }
    const auto failure = job.task->Download(_client, _stopped.get_token());
    if (job.task->IsDone()) UpdateLocalFileList(job.task->resourceFileInfo());
    lock.lock();

    if (job.task->IsDone()) {
        --_unfinishedCount;
        NotifyChange();
    }
    if (!failure) return false;
    lane.messages.PushBack(*failure);
    if (failure->failedReason == ResouceFileDownloadFailedReason::FileWriteError) ReportStorageFull();
    job.notBefore = Clock::now() + kFirstRetryDelay * (1 << std::min(job.failures++, kMaxDelayDoublings));
    return true;
}

void ResourceDownloader::Requeue(Job& job) {
    job.inPool = !job.requested;
    (job.requested ? _foregroundDownloadTaskList : _backgroundDownloadTaskList).push_back(&job);
    NotifyChange();
}

void ResourceDownloader::SetDownloading(Lane& lane, bool downloading) {
    using enum ResourceFileDownloadMessageType;
    if (lane.downloading.exchange(downloading) == downloading) return;
    lane.messages.PushBack({.messageType = downloading ? ThreadBeginBusy : ThreadEndBusy});
    NotifyChange();
}

void ResourceDownloader::NotifyChange() {
    ++_changeCount;
    _changed.notify_all();
}

void ResourceDownloader::WaitForChange(Lock& lock, Clock::time_point deadline) {
    _changed.wait_until(lock, _stopped.get_token(), deadline,
                        [this, seen = _changeCount] { return _changeCount != seen; });
}

void ResourceDownloader::UpdateLocalFileList(const ResourceFileInfo& info) {
    const std::lock_guard lock(_localListMutex);
    _localFileList.UpdateItem(info);
    if (!Guarded([this] { _localFileList.Save(); })) ReportStorageFull();
}

bool ResourceDownloader::MarkNotInstalled() {
    const std::lock_guard lock(_localListMutex);
    if (std::exchange(_markedNotInstalled, true)) return !_storageFull;
    // Each file is recorded after it is in place. Until then no entry may claim the file that it replaces, or a kill in
    // between would leave the new file under the old entry, and a list that names the old one again would never
    // replace it. One save covers all of them; a file that is never fetched stays stale, which costs only a fetch.
    std::unordered_set<std::string> planned;
    for (const auto& [name, job] : _allDownloadTaskDic) planned.insert(job.task->resourceFileInfo().DecodedName());
    if (_localFileList.MarkStaleInstalledAs(planned) && !Guarded([this] { _localFileList.Save(); }))
        ReportStorageFull();
    return !_storageFull;
}

void ResourceDownloader::AddToRequiredFileList(const ResourceFileInfo& info) {
    const std::lock_guard lock(_requiredListMutex);
    if (_requiredFileList.HasItem(info.fileName)) return;
    _requiredFileList.AddItem(info);
    // Mostly on the main thread, which must not wait for the disk; the download does not depend on this list.
    Guarded([this] { _requiredFileList.Save(FileWriter::Flush::Later); });
}

void ResourceDownloader::ReportStorageFull() {
    _storageFull = true;
    _stopped.request_stop();
}

}  // namespace Tavlo
