/*
 * Runs each piece of work on a thread of its own and drops finished workers at the next Start.
 * Threads refer to their Worker, which a list never moves.
 */
#include "engine/video/DecoderThreads.h"

#include <pthread.h>

namespace Morvex {

std::stop_source DecoderThreads::Start(const std::string& threadName, Work work) {
    constexpr size_t kMaxThreadName = 15;  // all that the system keeps
    _workers.remove_if([](const Worker& worker) { return worker.finished.load(); });
    Worker& worker = _workers.emplace_back();
    worker.thread = std::jthread([&worker, name = threadName.substr(0, kMaxThreadName),
                                  work = std::move(work)](const std::stop_token& stop) mutable {
        pthread_setname_np(pthread_self(), name.c_str());
        // Destroys the work before `finished` is set, so dropping the worker has little to wait
        // for.
        std::exchange(work, nullptr)(stop);
        worker.finished = true;
    });
    return worker.thread.get_stop_source();
}

}  // namespace Morvex
