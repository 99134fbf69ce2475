#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

/// How the material effects find their graphics. Both warn when there is none.
namespace Tavlo::EffectTargets {

template <class T>
Morvex::Ref<T> Own(const Morvex::Component& effect) {
    const auto graphic = effect.GetComponent<T>();
    if (!graphic) Morvex::Log::Warning("current transform is not exist Graphics component!");
    return graphic;
}

/// Fills an empty list with those on and below the object, inactive ones included, that `wanted` accepts.
template <class T, class Wanted>
const std::vector<Morvex::Ref<T>>& All(const Morvex::Component& effect, std::vector<Morvex::Ref<T>>& kept,
                                       Wanted wanted) {
    if (!kept.empty()) return kept;
    kept = effect.GetComponentsInChildren<T>(true);
    std::erase_if(kept, [&](const Morvex::Ref<T>& graphic) { return !wanted(*graphic); });
    if (kept.empty()) Morvex::Log::Warning("transform's children is not exist Graphics component!");
    return kept;
}

}  // namespace Tavlo::EffectTargets
