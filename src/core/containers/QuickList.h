#pragma once

#include <utility>
#include <vector>

namespace Tavlo {

/// A list whose order does not matter, so that removing costs no more than adding. It keeps its storage as it shrinks.
/// Reading what is not there gives T's default value.
template <class T>
class QuickList {
public:
    int Size() const { return static_cast<int>(_list.size()); }
    bool Empty() const { return _list.empty(); }
    T GetAt(int index) const { return Holds(index) ? _list[index] : T(); }

    void Add(T t) { _list.push_back(std::move(t)); }

    T PopBack() {
        if (Empty()) return T();
        T last = std::move(_list.back());
        _list.pop_back();
        return last;
    }

    /// The last element moves into the gap.
    void RemoveAt(int index) {
        if (!Holds(index)) return;
        std::swap(_list[index], _list.back());
        PopBack();
    }

private:
    bool Holds(int index) const { return index >= 0 && index < Size(); }

    std::vector<T> _list;
};

}  // namespace Tavlo
