/*
 * Start gives a new Job to a decoder thread, which waits for the download, reads the file and
 * pushes frames into the job's ring. The owner empties that ring through HasFrame and PopFrame.
 * Owner and thread share the job, so either may let go of it first: Stop drops the owner's
 * pointer, asks the thread to end and does not wait.
 */
#include "media/pictures/AnimatedImageDecoder.h"

#include "core/containers/RingBuffer.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/base/Sleep.h"
#include "engine/video/DecoderThreads.h"
#include "media/ResourceDownload.h"

namespace Tavlo {

using namespace Morvex;
using std::chrono::milliseconds;

namespace {

constexpr int kRingCapacity = 10;
constexpr milliseconds kPollInterval{50};

}  // namespace

struct AnimatedImageDecoder::Job {
    void DoDecode(const std::stop_token& stop) {
        while (download && !download->IsDone()) {
            if (!Sleep(stop, kPollInterval)) return;
        }
        const std::unique_ptr<AnimationReader> reader = format.open(File::ReadAllBytes(path));
        for (milliseconds pause{0}; Sleep(stop, pause);) {
            // A full ring is tried again after 50 ms, before a frame is decoded, so a slow owner
            // loses none. A 100 ms frame that fits replaces the 50 with its own 100.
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
    // The captured copy keeps the job alive for the thread after Stop or a new Start has emptied
    // _job.
    _job->stopper = Service<DecoderThreads>().Start(_format.threadName, [job = _job](const std::stop_token& stop) {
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
