/*
 * Puts an instance of the template under this object when it is enabled, at once or after a wait,
 * and takes it away when it is disabled.
 */
#include "loading/DelayLoadPrefab.h"

#include "core/utility/SceneHelpers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hierarchy.h"

namespace Tavlo {

using namespace Morvex;

namespace {
constexpr float kShortestDelay = 0.0001f;
constexpr float kLingerTime = 0.1f;
}  // namespace

void DelayLoadPrefab::Describe(Fields<DelayLoadPrefab>& fields) {
    fields.Add("prefab", &DelayLoadPrefab::prefab);
    fields.Add("delayTime", &DelayLoadPrefab::delayTime);
}

void DelayLoadPrefab::OnEnable() {
    // A zero or negative delay also loads here, within OnEnable itself.
    if (delayTime <= kShortestDelay) return Load();
    StartRoutine(CoDelayLoadPrefab());
}

Routine DelayLoadPrefab::CoDelayLoadPrefab() {
    co_await WaitForSeconds(delayTime);
    Load();
}

void DelayLoadPrefab::Load() {
    if (!prefab) return;
    // Otherwise each instance would bring a loader that makes the next one.
    if (transform()->IsChildOf(*prefab->transform())) throw Error("{}: a prefab cannot hold its own loader", name());
    _newGo = Instantiate(*prefab, transform());
    if (_newGo) Utility::SetLayer(*_newGo, gameObject()->layer(), true);
}

void DelayLoadPrefab::UnLoad() {
    // A wait still running would otherwise load after the unload.
    StopAllRoutines();
    Destroy(std::exchange(_newGo, nullptr), kLingerTime);
}

}  // namespace Tavlo
