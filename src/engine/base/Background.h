#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/Callback.h"

namespace Morvex {

/// The result of work that runs on a worker thread, polled from the main thread. Dropping it does not wait: work that
/// has not begun is skipped, and the result of work that has is thrown away.
template <class T>
class Pending {
public:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
        std::atomic<bool> done = false;
    };

    Pending() = default;
    explicit Pending(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// False before any work was given and after Take.
    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->done; }

    /// Once it is done: the result, or the exception that the work threw.
    T Take() {
        const auto state = std::move(_state);
        if (state->failure) std::rethrow_exception(state->failure);
        return std::move(*state->value);
    }

private:
    std::shared_ptr<State> _state;
};

/// Returns when the workers have nothing to do, or after `seconds`.
void WaitForBackgroundWork(double seconds);

namespace Detail {
void QueueBackgroundWork(Callback<void()> work);
}

/// Runs `work` on one of the engine's few worker threads. It suits jobs that end by themselves soon (decoding, reading
/// a file): quitting waits for the running ones. The work must own what it uses, and holds no Ref and no script value.
template <class Work>
Pending<std::invoke_result_t<Work>> RunInBackground(Work work) {
    using Result = Pending<std::invoke_result_t<Work>>;
    const auto state = std::make_shared<typename Result::State>();
    Detail::QueueBackgroundWork([wanted = std::weak_ptr(state), work = std::move(work)]() mutable {
        const auto state = wanted.lock();
        if (!state) return;
        try {
            state->value.emplace(work());
        } catch (const std::exception&) {
            state->failure = std::current_exception();
        }
        state->done = true;
    });
    return Result(state);
}

}  // namespace Morvex
