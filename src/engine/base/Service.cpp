/*
 * Records which engine runs on this thread and, at its end, calls the destroy functions that its
 * services registered.
 */
#include "engine/base/Service.h"

#include "engine/base/Error.h"

namespace Morvex {
namespace {
thread_local ServiceScope* s_current = nullptr;
}

ServiceScope::ServiceScope() {
    if (s_current) throw Error("An engine is already running");
    s_current = this;
}

ServiceScope::~ServiceScope() {
    while (!_destructors.empty()) {
        // Taken off the list before the call, since a destructor may itself make a service, which
        // is then appended and destroyed next.
        const auto destroy = _destructors.back();
        _destructors.pop_back();
        destroy();
    }
    s_current = nullptr;
}

ServiceScope& ServiceScope::Current() {
    if (!s_current) throw Error("No engine is running on this thread");
    return *s_current;
}

bool IsMainThread() { return s_current != nullptr; }

}  // namespace Morvex
