/*
 * Keeps a group's alpha and flags, and registers the group on its RectTransform while enabled,
 * which is where AllAllow and the drawing walk find it. Changed flags, enabling and disabling are
 * broadcast from its object through OnCanvasGroupChanged.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Morvex {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha);
    fields.Add("interactable", &CanvasGroup::_interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    fields.Add("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

bool CanvasGroup::AllAllow(const Transform& transform, bool (CanvasGroup::*flag)() const) {
    for (const Transform* node = &transform; node; node = node->parent().get()) {
        const CanvasGroup* group = RectTransform::PartsOf(*node).group;
        if (group && !(group->*flag)()) return false;
        // Tested after the flag, so a group that ignores its parents still has its own say.
        if (group && group->_ignoreParentGroups) break;
    }
    return true;
}

// Drawing reads the alpha each frame, so a fade sends no notices.
void CanvasGroup::SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

void CanvasGroup::SetInteractable(bool interactable) {
    if (Change(_interactable, interactable)) AnnounceChange();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (Change(_blocksRaycasts, blocks)) AnnounceChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (Change(_ignoreParentGroups, ignore)) AnnounceChange();
}

void CanvasGroup::OnEnable() {
    rectTransform()->parts.group = this;
    AnnounceChange();
}

void CanvasGroup::OnDisable() {
    // Clears the slot only if it still holds this group, since another one may have taken it.
    if (CanvasGroup*& group = rectTransform()->parts.group; group == this) group = nullptr;
    AnnounceChange();
}

void CanvasGroup::AnnounceChange() { Broadcast(*gameObject(), &UIBehaviour::OnCanvasGroupChanged); }

}  // namespace Morvex
