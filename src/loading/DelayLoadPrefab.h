#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Keeps an instance of a template below its object while it is enabled, made after a delay.
class DelayLoadPrefab final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<DelayLoadPrefab>& fields);

    void Load();
    void UnLoad();

    Morvex::Ref<Morvex::GameObject> prefab;
    float delayTime = 0;  // seconds

private:
    void OnEnable() override;
    void OnDisable() override { UnLoad(); }

    Morvex::Routine CoDelayLoadPrefab();

    Morvex::Ref<Morvex::GameObject> _newGo;
};

}  // namespace Tavlo
