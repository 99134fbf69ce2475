#pragma once

#include <cstdint>
#include <memory>

namespace Morvex {

/// What the media take in all, beside the idle host: the limits of their readers, and the pictures and sound that the
/// host holds of them (the chunks queued ahead, and whole clips). A player whose share would pass it is refused, so
/// that those already playing go on. Safe on any thread.
class MediaBudget {
public:
    static constexpr int64_t kMegabytes = 400;

    /// Held for as long as what it was taken for; dropping it gives the bytes back.
    using Share = std::shared_ptr<const void>;

    /// Throws, in words, when that much would pass the budget.
    static Share Take(int64_t bytes);
    /// None when it would.
    static Share TryTake(int64_t bytes);
    /// Of all shares held now.
    static int64_t taken();
};

}  // namespace Morvex
