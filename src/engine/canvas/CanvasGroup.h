#pragma once

#include "engine/canvas/UIBehaviour.h"

namespace Morvex {

/// Fades, locks or lets pointers through all that is on and below its object.
class CanvasGroup final : public UIBehaviour {
public:
    static void Describe(Fields<CanvasGroup>& fields);
    /// Whether `flag` holds for every group that governs `transform`.
    static bool AllAllow(const Transform& transform, bool (CanvasGroup::*flag)() const);

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

private:
    void OnEnable() override;
    void OnDisable() override;
    void AnnounceChange();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Morvex
