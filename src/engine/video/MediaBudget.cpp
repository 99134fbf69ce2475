#include "engine/video/MediaBudget.h"

#include <mutex>

#include "engine/base/Error.h"

namespace Morvex {
namespace {

struct Shared {
    std::mutex mutex;
    int64_t taken = 0;
};

Shared& shared() {
    static Shared budget;
    return budget;
}

int64_t Megabytes(int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; }

}  // namespace

MediaBudget::Share MediaBudget::TryTake(int64_t bytes) {
    {
        const std::lock_guard lock(shared().mutex);
        if (shared().taken + bytes > (kMegabytes << 20)) return nullptr;
        shared().taken += bytes;
    }
    static const int kToken = 0;
    return std::shared_ptr<const void>(&kToken, [bytes](const void*) {
        const std::lock_guard lock(shared().mutex);
        shared().taken -= bytes;
    });
}

MediaBudget::Share MediaBudget::Take(int64_t bytes) {
    if (Share share = TryTake(bytes)) return share;
    throw Error(
        "The media playing now leave less than the {} MB that this file needs of the {} MB they may use "
        "together",
        Megabytes(bytes), kMegabytes);
}

int64_t MediaBudget::taken() {
    const std::lock_guard lock(shared().mutex);
    return shared().taken;
}

}  // namespace Morvex
