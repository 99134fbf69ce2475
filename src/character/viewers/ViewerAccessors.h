#pragma once

#include "character/viewers/UIEffectContainer.h"
#include "character/viewers/UIModelContainer.h"
#include "ui/panels/ChildAccessors.h"

/// The path accessors that reach model viewers.
namespace Tavlo::UIUtil {

inline Morvex::Ref<UIEffectContainer> GetUIEffect(Root trans, std::string_view subPath) {
    return GetChildComponent<UIEffectContainer>(trans, subPath);
}

inline void SetUIEffect(Root trans, std::string_view subPath, const std::string& assetId) {
    if (const auto container = GetUIEffect(trans, subPath)) container->SetAssetId(assetId);
}

inline Morvex::Ref<UIModelContainer> GetUIModelContainer(Root trans, std::string_view subPath) {
    return GetChildComponent<UIModelContainer>(trans, subPath);
}

}  // namespace Tavlo::UIUtil
