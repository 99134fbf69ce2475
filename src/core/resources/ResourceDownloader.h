#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/containers/RingBuffer.h"
#include "core/resources/ResourceFileDownloadTask.h"
#include "engine/http/WebClient.h"

namespace Tavlo {

/// The threads behind ResourceFileDownloadManager, and the order in which they take the missing files. Made and
/// drained on the main thread; the rest is safe on any. Destroying it aborts the transfers.
class ResourceDownloader {
public:
    struct Settings {
        std::string downloadBaseUrl;
        std::string downloadSaveDir;
        std::string localListPath, remoteListPath, requiredListPath;
        bool downloadsInBackground = false;
        int foregroundThreadCount = 1;
    };

    /// The background thread or the foreground threads, as the main thread sees them.
    struct Lane {
        std::atomic<bool> downloading = false;
        RingBuffer<ResouceFileDownloadMessage> messages{100};
    };

    explicit ResourceDownloader(const Settings& settings);
    ~ResourceDownloader() { Stop(); }

    std::shared_ptr<ResourceFileDownloadTask> DownloadFile(const std::string& fileName);
    /// Ends all downloading, and waits for the threads.
    void Stop();
    /// True once a file could not be written, which ends all downloading too.
    bool storageFull() const { return _storageFull; }

    Lane background, foreground;

private:
    using Clock = std::chrono::steady_clock;

    struct Job {
        std::shared_ptr<ResourceFileDownloadTask> task;
        bool inPool = true;  // neither in the foreground queue nor with a thread
        bool requested = false;
        int failures = 0;
        Clock::time_point notBefore;
    };
    using Queue = std::deque<Job*>;
    using Lock = std::unique_lock<std::mutex>;

    void GenerateDownloadTaskList(const Settings& settings);
    void BackgroundDownloadProc();
    void ForegroundDownloadProc();

    // These are called with the lock held.
    /// Takes the first job of the queue that is due. Without one it waits for a change and gives null.
    Job* PopOrWait(Queue& queue, Lock& lock);
    /// Lets go of the lock while the file is fetched. True when the job has to be tried again.
    bool Attempt(Job& job, Lane& lane, Lock& lock);
    void Requeue(Job& job);
    void SetDownloading(Lane& lane, bool downloading);
    void NotifyChange();
    void WaitForChange(Lock& lock, Clock::time_point deadline);

    /// Once, before the first file is replaced. False when the list could not be saved.
    bool MarkNotInstalled();
    void UpdateLocalFileList(const ResourceFileInfo& info);
    void AddToRequiredFileList(const ResourceFileInfo& info);
    void ReportStorageFull();

    std::mutex _localListMutex, _requiredListMutex;
    ResourceFileList _localFileList, _requiredFileList;
    bool _markedNotInstalled = false;  // under the lock of the local list

    // One lock covers the jobs, both queues and the posting of messages, so a job is never between two places.
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::unordered_map<std::string, Job> _allDownloadTaskDic;
    Queue _backgroundDownloadTaskList, _foregroundDownloadTaskList;
    size_t _unfinishedCount = 0;
    int _foregroundDownloadCount = 0;
    uint64_t _changeCount = 0;

    std::stop_source _stopped;
    std::atomic<bool> _storageFull = false;
    Morvex::WebClient _client;
    std::vector<std::jthread> _threads;
};

}  // namespace Tavlo
