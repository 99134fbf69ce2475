#pragma once

#include "engine/scene/Component.h"

namespace Morvex {

/// Gives a manager component its static instance: `class M : public Behaviour, public SingleInstance<M>`, with
/// `s_Instance = this` in OnCreate. The newest one wins.
template <class T>
class SingleInstance {
public:
    /// None before the manager is created and from its OnDestroy on, so code that gives something back tests it first.
    static Ref<T> Instance() {
        return s_Instance && !static_cast<const Component&>(*s_Instance)._ended ? s_Instance : nullptr;
    }

protected:
    static inline Ref<T> s_Instance;
};

}  // namespace Morvex
