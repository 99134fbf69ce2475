#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"

namespace Tavlo {

/// The base of every loading task. A task has no frame loop of its own: it advances when somebody polls it.
class LoadTaskBase {
public:
    virtual ~LoadTaskBase() = default;

    /// The number of the task's users. What happens at zero is its loader's decision.
    int GetRefCount() const { return _refCount; }
    int IncreaseRefCount() { return ++_refCount; }
    int DecreaseRefCount() { return --_refCount; }

    /// Finished, successfully or not. Safe on any thread.
    bool IsDone() const { return _done; }
    /// None unless the task has failed.
    const std::optional<std::string>& errorString() const { return _errorString; }
    float progress() const { return _progress; }

    /// Polls the task once unless it is done, and tells whether it is.
    bool Update() {
        if (!_done) DoUpdate();
        return _done;
    }

protected:
    virtual void DoUpdate() {}

    std::atomic<bool> _done = false;
    std::optional<std::string> _errorString;
    std::atomic<float> _progress = 0;

private:
    int _refCount = 0;
};

/// Polls the task now and once in each later frame until it is done. The routine waits at least one frame.
inline Morvex::Routine CoWaitFor(std::shared_ptr<LoadTaskBase> task) {
    task->Update();
    do co_await Morvex::NextFrame();
    while (!task->Update());
}

}  // namespace Tavlo
