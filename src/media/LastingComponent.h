#pragma once

#include "engine/base/Service.h"
#include "engine/scene/LastingObject.h"

namespace Tavlo {

/// The one T that lives on an object of its own, which survives scene changes. Made on first use, and again after it
/// was destroyed.
template <class T>
Morvex::Ref<T> LastingComponent(const char* objectName) {
    struct Holder {
        Morvex::Ref<T> component;
    };
    Morvex::Ref<T>& component = Morvex::Service<Holder>().component;
    if (!component) component = Morvex::NewLastingObject(objectName)->AddComponent<T>();
    return component;
}

}  // namespace Tavlo
