#pragma once

#include <vector>

namespace Morvex {

/// Owns the services of one engine and destroys them, newest first. There is one at a time.
class ServiceScope {
public:
    ServiceScope();
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    /// The scope that a service made now would belong to. Throws when no engine runs on this thread.
    static ServiceScope& Current();
    void AtEnd(void (*destroy)()) { _destructors.push_back(destroy); }

private:
    std::vector<void (*)()> _destructors;
};

/// True on the thread that runs the engine.
bool IsMainThread();

namespace Detail {
template <class T>
inline T* s_service = nullptr;
}

/// The engine's one T, made on first use and destroyed with the engine, after every object. Main thread only.
///
/// This is where class-wide state lives, in place of mutable statics: the next engine starts clean. A service that
/// needs another one in its destructor asks for it in its constructor.
template <class T>
T& Service() {
    if (!Detail::s_service<T>) [[unlikely]] {
        ServiceScope& scope = ServiceScope::Current();
        Detail::s_service<T> = new T();
        scope.AtEnd([] {
            delete Detail::s_service<T>;
            Detail::s_service<T> = nullptr;
        });
    }
    return *Detail::s_service<T>;
}

/// The engine's T if it has been made.
template <class T>
T* FindService() {
    return Detail::s_service<T>;
}

}  // namespace Morvex
