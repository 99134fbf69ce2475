#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Error.h"

namespace Morvex {

/// What the media take in all, beside the idle host: what their readers hold and will hold for their files, and the
/// pictures and sound that the host holds of them (the chunks queued ahead, and whole clips). A player that would pass
/// it is refused when it starts, so that those already playing go on. Safe on any thread.
class MediaBudget {
public:
    static constexpr int64_t kMegabytes = 400;

    /// Held for as long as what it was taken for; dropping it gives the bytes back.
    using Share = std::shared_ptr<const void>;

    /// What one player holds from its start to its end, for every reader it starts (its pictures' and its sound's,
    /// again after each seek or loop) and what it queues. Those draw on it, so that a player once admitted is never
    /// refused for one that came after it; what its parts draw beyond it is taken from the budget while they hold it.
    class Room : public std::enable_shared_from_this<Room> {
    public:
        /// Throws Refused when that much would pass the budget.
        static std::shared_ptr<Room> Take(int64_t bytes);
        ~Room();
        Room(const Room&) = delete;

        /// Holds that much from now on, at least what is drawn: false, with nothing changed, when more would pass the
        /// budget.
        bool Reserve(int64_t bytes);
        /// A part of it, held as long as the share is; none when it does not fit, and the budget cannot make room.
        Share Draw(int64_t bytes);

    private:
        Room() = default;

        int64_t _reserved = 0;
        int64_t _drawn = 0;
    };

    /// Throws Refused when that much would pass the budget.
    static Share Take(int64_t bytes);
    /// None when it would.
    static Share TryTake(int64_t bytes);
    /// Of all that is held now.
    static int64_t taken();
    /// Why that much is refused, in words.
    static std::string Refusal(int64_t bytes);
    /// What is thrown for want of room, which says nothing of the file: it may be played once others have ended.
    class Refused : public Error {
    public:
        explicit Refused(int64_t bytes) : Error("{}", Refusal(bytes)) {}
    };
};

}  // namespace Morvex
