#pragma once

#include <atomic>
#include <list>
#include <string>
#include <thread>

#include "engine/base/Callback.h"

namespace Morvex {

/// The service that holds the threads of long-running decoders. A decoder's owner asks it to stop and walks away, so
/// no frame waits for one that is stuck; they are joined when the engine ends.
class DecoderThreads {
public:
    using Work = Callback<void(const std::stop_token&)>;

    /// The work owns what it uses, and does not throw. It is destroyed on its thread as soon as it has returned.
    std::stop_source Start(const std::string& threadName, Work work);

private:
    struct Worker {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    std::list<Worker> _workers;
};

}  // namespace Morvex
