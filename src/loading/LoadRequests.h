#pragma once

#include <algorithm>
#include <memory>

#include "core/LoadTaskBase.h"
#include "core/containers/QuickList.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Tavlo {

/// A load that ends in a callback, and that its requester knows by a serial.
template <class LoadCallback>
class LoadRequest : public LoadTaskBase {
public:
    int GetLoadSerial() const { return _loadSerial; }
    /// The load runs on, and what it brings goes back to the manager.
    void CancelLoad() { _callback = nullptr; }

protected:
    void Start(LoadCallback callback) {
        _callback = std::move(callback);
        _loadSerial = AllocSerial();
        _errorString.reset();
        _done = false;
    }

    /// Calls back, once. False when the request was cancelled. A receiver that throws has still received.
    template <class... Args>
    bool Deliver(const Args&... args) {
        const LoadCallback callback = std::exchange(_callback, nullptr);
        Morvex::Guarded([&] { callback(args...); });
        return static_cast<bool>(callback);
    }

private:
    struct Serials {
        int s_topSerial = 0;
    };

    /// 1, 2, 3... for each kind of request.
    static int AllocSerial() { return ++Morvex::Service<Serials>().s_topSerial; }

    LoadCallback _callback;
    int _loadSerial = 0;
};

/// The running requests of one manager.
template <class Task>
class LoadRequests {
public:
    int Add(std::shared_ptr<Task> task) {
        const int serial = task->GetLoadSerial();
        _tasks.Add(std::move(task));
        return serial;
    }

    void Cancel(int serial) {
        for (int i = 0; i < _tasks.Size(); ++i) {
            if (const auto task = _tasks.GetAt(i); task->GetLoadSerial() == serial) return task->CancelLoad();
        }
    }

    /// Polls every request, and hands those that are done to `finish`. Requests that callbacks make meanwhile wait for
    /// the next frame, or a callback that asks again each time would never let this end.
    template <class Finish>
    void Update(Finish finish) {
        int newest = 0;
        for (int i = 0; i < _tasks.Size(); ++i) newest = std::max(newest, _tasks.GetAt(i)->GetLoadSerial());
        for (int i = 0; i < _tasks.Size();) {
            std::shared_ptr<Task> task = _tasks.GetAt(i);
            if (task->GetLoadSerial() > newest || !task->Update()) {
                ++i;
                continue;
            }
            _tasks.RemoveAt(i);
            finish(std::move(task));
        }
    }

    int size() const { return _tasks.Size(); }

private:
    QuickList<std::shared_ptr<Task>> _tasks;
};

}  // namespace Tavlo
