#include "engine/base/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Service.h"

namespace Morvex {
namespace {

class WorkerPool {
public:
    void Queue(Callback<void()> work) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        if (_idle < _queue.size() && _threads.size() < kMaxThreads) {
            _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
        _wake.notify_one();
    }

    void WaitUntilIdle(double seconds) {
        std::unique_lock lock(_mutex);
        _rest.wait_for(lock, std::chrono::duration<double>(seconds),
                       [this] { return _queue.empty() && _idle == _threads.size(); });
    }

private:
    static constexpr size_t kMaxThreads = 4;

    void Work(std::stop_token stop) {
        while (const Callback<void()> work = Next(stop)) work();
    }

    Callback<void()> Next(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        ++_idle;
        _rest.notify_one();
        _wake.wait(lock, stop, [this] { return !_queue.empty(); });
        --_idle;
        if (stop.stop_requested()) return nullptr;
        Callback<void()> work = std::move(_queue.front());
        _queue.pop_front();
        return work;
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _rest;
    std::deque<Callback<void()>> _queue;
    size_t _idle = 0;
    std::vector<std::jthread> _threads;  // last, so that they end first
};

}  // namespace

void WaitForBackgroundWork(double seconds) {
    if (WorkerPool* pool = FindService<WorkerPool>()) pool->WaitUntilIdle(seconds);
}

void Detail::QueueBackgroundWork(Callback<void()> work) { Service<WorkerPool>().Queue(std::move(work)); }

}  // namespace Morvex
