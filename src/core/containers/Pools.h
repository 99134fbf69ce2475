#pragma once

#include <memory>
#include <vector>

#include "core/containers/QuickList.h"
#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

/// Ways to reuse objects in code that runs every frame. Main thread only.
namespace Tavlo {

/// Keeps up to a fixed number of freed objects. They come back as they were freed: resetting is the caller's task.
template <class T>
class CachedAllocator {
public:
    explicit CachedAllocator(int maxSize) : _maxCacheSize(maxSize) {}

    std::shared_ptr<T> Alloc() { return _cacheList.Empty() ? std::make_shared<T>() : _cacheList.PopBack(); }

    void Free(std::shared_ptr<T> t) {
        if (_cacheList.Size() < _maxCacheSize) _cacheList.Add(std::move(t));
    }

private:
    QuickList<std::shared_ptr<T>> _cacheList;
    int _maxCacheSize;
};

/// Keeps every released object, and runs an action on those going out and coming back.
template <class T>
class ObjectPool {
public:
    using Action = Morvex::Callback<void(T&)>;

    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// How many objects the pool has made.
    int countAll() const { return _countAll; }

    std::shared_ptr<T> Get() {
        _countAll += m_Stack.Empty();
        std::shared_ptr<T> element = m_Stack.Empty() ? std::make_shared<T>() : m_Stack.PopBack();
        m_ActionOnGet(*element);
        return element;
    }

    /// Releasing an object twice in a row is noticed and ignored; with another release in between it is not.
    void Release(std::shared_ptr<T> element) {
        if (m_Stack.GetAt(m_Stack.Size() - 1) == element) {
            return Morvex::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        m_ActionOnRelease(*element);
        m_Stack.Add(std::move(element));
    }

private:
    QuickList<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int _countAll = 0;
};

/// Scratch lists, handed out empty.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return Morvex::Service<ListPool>().s_ListPool.Get(); }
    static void Release(std::shared_ptr<List> list) { Morvex::Service<ListPool>().s_ListPool.Release(std::move(list)); }

private:
    ObjectPool<List> s_ListPool{nullptr, [](List& list) { list.clear(); }};
};

}  // namespace Tavlo
