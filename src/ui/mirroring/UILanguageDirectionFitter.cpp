/*
 * Ties a node's mirroring to the language through a flag that records whether the node is mirrored
 * now.
 */
#include "ui/mirroring/UILanguageDirectionFitter.h"

#include "core/utility/Language.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "ui/mirroring/UILanguageDirectionUtil.h"

namespace Tavlo {

using namespace Morvex;

void UILanguageDirectionFitter::Describe(Fields<UILanguageDirectionFitter>& fields) {
    fields.Add("rtl", &UILanguageDirectionFitter::_rtl);
}

void UILanguageDirectionFitter::SetRtl(bool rtl) {
    // Flip toggles, so it may run only when the flag changes; a second run would undo the first.
    if (std::exchange(_rtl, rtl) != rtl) UILanguageDirectionUtil::Flip(RectTransform::Of(*this));
}

void UILanguageDirectionFitter::FitLanguageDirection() {
    SetRtl(Utility::StringToLangsEnum(Utility::GetLangs()) == LangsEnum::ar);
}

void UILanguageDirectionFitterBinder::OnCreate() {
    for (const Ref<Transform>& node : GetComponentsInChildren<Transform>(true)) {
        // A node that already has a fitter keeps it, and so is not mirrored twice.
        if (node) node->gameObject()->GetOrAddComponent<UILanguageDirectionFitter>();
    }
}

}  // namespace Tavlo
