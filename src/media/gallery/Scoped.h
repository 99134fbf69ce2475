#pragma once

#include "engine/scene/Object.h"

namespace Tavlo {

/// An engine object that is destroyed at the end of a scope.
template <class T>
class Scoped {
public:
    explicit Scoped(Morvex::Ref<T> object) : _object(std::move(object)) {}
    Scoped(const Scoped&) = delete;
    ~Scoped() { Morvex::DestroyImmediate(_object); }

    const Morvex::Ref<T>& get() const { return _object; }
    T* operator->() const { return _object.operator->(); }

private:
    Morvex::Ref<T> _object;
};

}  // namespace Tavlo
