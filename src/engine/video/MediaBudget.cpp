/*
 * Keeps one count of bytes for the whole process, under one mutex, and hands out shares whose
 * deleters give their bytes back. A room counts as the larger of what it has reserved and what is
 * drawn from it, so each change moves the shared count only by the difference in that maximum.
 */
#include "engine/video/MediaBudget.h"

#include <algorithm>
#include <mutex>

#include "engine/base/Error.h"

namespace Morvex {
namespace {

struct Shared {
    std::mutex mutex;
    int64_t taken = 0;

    /// Under the lock: moves what is held by that much, which fails for more than the budget has.
    bool Move(int64_t bytes) {
        // Only growth can be refused, so giving back always succeeds.
        if (bytes > 0 && taken + bytes > (kMost)) return false;
        taken += bytes;
        return true;
    }

    static constexpr int64_t kMost = MediaBudget::kMegabytes << 20;
};

Shared& shared() {
    static Shared budget;
    return budget;
}

// Rounds up, so that a single byte counts as 1 MB.
int64_t Megabytes(int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; }

}  // namespace

MediaBudget::Share MediaBudget::TryTake(int64_t bytes) {
    {
        const std::lock_guard lock(shared().mutex);
        if (!shared().Move(bytes)) return nullptr;
    }
    // The share needs an address that is not null, as null means refused; nothing is ever read
    // through it.
    static const int kToken = 0;
    return std::shared_ptr<const void>(&kToken, [bytes](const void*) {
        const std::lock_guard lock(shared().mutex);
        shared().Move(-bytes);
    });
}

MediaBudget::Share MediaBudget::Take(int64_t bytes) {
    if (Share share = TryTake(bytes)) return share;
    throw Refused(bytes);
}

std::string MediaBudget::Refusal(int64_t bytes) {
    return fmt::format(
        "The media playing now leave less than the {} MB that this file needs of the {} MB they may use "
        "together",
        Megabytes(bytes), kMegabytes);
}

int64_t MediaBudget::taken() {
    const std::lock_guard lock(shared().mutex);
    return shared().taken;
}

std::shared_ptr<MediaBudget::Room> MediaBudget::Room::Take(int64_t bytes) {
    // Owned by a shared_ptr from the start, which shared_from_this in Draw relies on.
    std::shared_ptr<Room> room(new Room());
    if (!room->Reserve(bytes)) throw Refused(bytes);
    return room;
}

MediaBudget::Room::~Room() {
    const std::lock_guard lock(shared().mutex);
    shared().Move(-std::max(_reserved, _drawn));
}

bool MediaBudget::Room::Reserve(int64_t bytes) {
    const std::lock_guard lock(shared().mutex);
    const int64_t held = std::max(_reserved, _drawn);
    if (!shared().Move(std::max(bytes, _drawn) - held)) return false;
    _reserved = bytes;
    return true;
}

MediaBudget::Share MediaBudget::Room::Draw(int64_t bytes) {
    {
        const std::lock_guard lock(shared().mutex);
        const int64_t held = std::max(_reserved, _drawn);
        // With 100 reserved and 80 drawn, drawing 10 moves nothing, while drawing 50 takes 30 more
        // from the budget.
        if (!shared().Move(std::max(_reserved, _drawn + bytes) - held)) return nullptr;
        _drawn += bytes;
    }
    // Made after the lock is released, because a failed allocation here runs the deleter, which
    // locks the mutex again. The captured room outlives its last share.
    return std::shared_ptr<const void>(this, [room = shared_from_this(), bytes](const void*) {
        const std::lock_guard lock(shared().mutex);
        const int64_t held = std::max(room->_reserved, room->_drawn);
        room->_drawn -= bytes;
        shared().Move(std::max(room->_reserved, room->_drawn) - held);
    });
}

}  // namespace Morvex
