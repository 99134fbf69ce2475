#pragma once

#include <map>

#include "engine/base/Service.h"
#include "engine/scene/ObjectStore.h"

namespace Morvex {

/// The engine's one T for `key`, made on first use and again if someone destroyed it.
template <class T, class Key, class Make>
Ref<T> SharedAsset(const Key& key, Make make) {
    Ref<T>& asset = Service<std::map<Key, Ref<T>>>()[key];
    if (!asset) asset = make();
    return asset;
}

/// Destroys the asset if `holder` is the only Ref to it.
template <class T>
void ReleaseIfUnshared(Ref<T>& holder) {
    T* asset = std::exchange(holder, nullptr).get();
    if (!asset) return;
    if (ObjectStore::IsReferenced(*asset)) {
        holder = asset;
    } else {
        DestroyImmediate(asset);
    }
}

}  // namespace Morvex
