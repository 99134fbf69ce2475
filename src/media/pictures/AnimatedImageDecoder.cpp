#include "media/pictures/AnimatedImageDecoder.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "core/containers/RingBuffer.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "media/ResourceDownload.h"

namespace Tavlo {

using namespace Morvex;
using std::chrono::milliseconds;

namespace {

constexpr int kRingCapacity = 10;
constexpr milliseconds kPollInterval{50};
constexpr size_t kMaxThreadName = 15;  // all that the system keeps

/// False when it was cut short by a stop.
bool Sleep(const std::stop_token& stop, milliseconds time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

/// Holds the threads of all decoders, and stops and joins them when the engine ends.
class DecoderThreads {
public:
    std::stop_source Start(Callback<void(const std::stop_token&)> work) {
        _workers.remove_if([](const Worker& worker) { return worker.finished.load(); });
        Worker& worker = _workers.emplace_back();
        worker.thread = std::jthread([&worker, work = std::move(work)](const std::stop_token& stop) {
            work(stop);
            worker.finished = true;
        });
        return worker.thread.get_stop_source();
    }

private:
    struct Worker {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    std::list<Worker> _workers;
};

}  // namespace

struct AnimatedImageDecoder::Job {
    void DoDecode(const std::stop_token& stop) {
        while (download && !download->IsDone()) {
            if (!Sleep(stop, kPollInterval)) return;
        }
        const std::unique_ptr<AnimationReader> reader = format.open(File::ReadAllBytes(path));
        for (milliseconds pause{0}; Sleep(stop, pause);) {
            pause = kPollInterval;
            if (frameList.Full()) continue;
            AnimationFrame frame = reader->Next();
            pause = frame.duration;
            frameList.PushBack(std::move(frame.picture));
        }
    }

    const Format format;
    const std::string path;
    const std::shared_ptr<const LoadTaskBase> download;
    RingBuffer<Picture> frameList{kRingCapacity};
    std::stop_source stopper;  // the main thread's
};

void AnimatedImageDecoder::Start() {
    Stop();
    _job.reset(new Job{_format, _fullPath, RequestResourceFile(_relativePath)});
    // Moved out of the callback, so that a finished thread holds no frames while it waits to be joined.
    _job->stopper = Service<DecoderThreads>().Start([held = _job](const std::stop_token& stop) mutable {
        const std::shared_ptr<Job> job = std::move(held);
        pthread_setname_np(pthread_self(), std::string(job->format.threadName).substr(0, kMaxThreadName).c_str());
        try {
            job->DoDecode(stop);
        } catch (const std::exception& exception) {
            Log::Error("{}: {} cannot be played: {}", job->format.threadName, job->path, exception.what());
        }
    });
}

void AnimatedImageDecoder::Stop() {
    if (const auto job = std::exchange(_job, nullptr)) job->stopper.request_stop();
}

bool AnimatedImageDecoder::HasFrame() const { return _job && !_job->frameList.Empty(); }
Picture AnimatedImageDecoder::PopFrame() { return _job ? _job->frameList.PopFront() : Picture(); }

}  // namespace Tavlo
