#pragma once

#include <atomic>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Tavlo {

/// A double-ended queue of fixed capacity. Reading what is not there gives T's default value.
///
/// One thread may produce (PushBack, Full) while another consumes (PopFront, GetFront, Empty, Size) without a lock.
/// Everything else is for use on a single thread.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(int capecity) : _capecity(capecity + 1), _buffer(_capecity) {}

    /// False, with a warning, when the ring is full. A refused element is not moved from.
    template <class Element = T>
    bool PushBack(Element&& t) {
        if (RefuseIfFull()) return false;
        _buffer[_tail] = std::forward<Element>(t);
        _tail = After(_tail);
        return true;
    }

    template <class Element = T>
    bool PushFront(Element&& t) {
        if (RefuseIfFull()) return false;
        _head = Before(_head);
        _buffer[_head] = std::forward<Element>(t);
        return true;
    }

    T PopFront() {
        if (Empty()) return T();
        T front = std::exchange(_buffer[_head], T());
        _head = After(_head);
        return front;
    }

    T PopBack() {
        if (Empty()) return T();
        _tail = Before(_tail);
        return std::exchange(_buffer[_tail], T());
    }

    void Clear() {
        while (!Empty()) PopFront();
    }

    T GetFront() const { return GetAt(0); }
    T GetBack() const { return GetAt(Size() - 1); }
    T GetAt(int index) const { return index >= 0 && index < Size() ? _buffer[(_head + index) % _capecity] : T(); }
    T operator[](int index) const { return GetAt(index); }

    int Size() const { return (_tail - _head + _capecity) % _capecity; }
    int Capacity() const { return _capecity - 1; }
    bool Full() const { return After(_tail) == _head; }
    bool Empty() const { return _tail == _head; }

private:
    int After(int slot) const { return (slot + 1) % _capecity; }
    int Before(int slot) const { return (slot + _capecity - 1) % _capecity; }

    bool RefuseIfFull() const {
        const bool full = Full();
        if (full) Morvex::Log::Warning("RingBuffer:RingBuffer Is Full !!!");
        return full;
    }

    std::atomic<int> _head = 0;
    std::atomic<int> _tail = 0;
    int _capecity;  // slots, of which one always stays empty to tell a full ring from an empty one
    std::vector<T> _buffer;
};

}  // namespace Tavlo
