#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

namespace Morvex {

/// Keeps a listener on an event until it is destroyed or reset. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Callback<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription other) {
        std::swap(_cancel, other._cancel);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() { std::exchange(_cancel, nullptr)(); }

private:
    Callback<void()> _cancel;
};

/// A list of listeners, called in the order they were added. Main thread only.
///
/// Listeners may add and remove listeners or destroy the event. One that throws is logged and the others still run.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    void AddListener(Listener listener) {
        if (listener) list().listeners.push_back(std::move(listener));
    }
    void RemoveListener(const Listener& listener) { list().Remove(listener); }
    void RemoveAllListeners() {
        for (Listener& listener : list().listeners) listener = nullptr;
        list().Compact();
    }

    Subscription Subscribe(Listener listener) {
        AddListener(listener);
        return Subscription([weak = std::weak_ptr(_list), listener] {
            if (const auto list = weak.lock()) list->Remove(listener);
        });
    }

    void Invoke(Args... args) const {
        const auto list = _list;
        if (!list) return;
        ++list->running;
        for (size_t i = 0, count = list->listeners.size(); i < count; ++i) {
            Guarded([&] { list->listeners[i](args...); });
        }
        --list->running;
        list->Compact();
    }

    /// Another handle on the same listeners, for a holder that may outlive this event.
    Event Share() const {
        Event shared;
        list();
        shared._list = _list;
        return shared;
    }

private:
    struct List {
        void Remove(const Listener& removed) {
            for (Listener& listener : listeners) {
                if (listener != removed) continue;
                listener = nullptr;
                break;
            }
            Compact();
        }
        void Compact() {
            if (running == 0) std::erase(listeners, Listener());
        }

        std::vector<Listener> listeners;
        int running = 0;
    };

    List& list() const {
        if (!_list) _list.reset(new List);
        return *_list;
    }

    mutable std::shared_ptr<List> _list;
};

}  // namespace Morvex
