#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Morvex {

/// A new root object that survives scene changes.
inline Ref<GameObject> NewLastingObject(std::string name) {
    const Ref<GameObject> object = GameObject::New(std::move(name));
    DontDestroyOnLoad(object);
    return object;
}

}  // namespace Morvex
