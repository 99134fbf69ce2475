#pragma once

#include "ui/panels/ChildAccessors.h"

namespace Tavlo {

/// The root of a piece of UI whose children are addressed by path. Scripts find every path accessor of UIUtil on it as
/// a method; host code passes those its transform.
class UIModuleBase : public Morvex::Behaviour {
public:
    virtual void ToTop() { transform()->SetAsLastSibling(); }
    virtual void ToBottom() { transform()->SetAsFirstSibling(); }

    Morvex::Ref<Morvex::Transform> FindChild(std::string_view subPath) const {
        return UIUtil::FindChild(transform(), subPath);
    }
    template <class T>
    Morvex::Ref<T> GetChildComponent(std::string_view subPath) const {
        return UIUtil::GetChildComponent<T>(transform(), subPath);
    }

    void SetChildActive(std::string_view subPath, bool active) { UIUtil::SetChildActive(transform(), subPath, active); }
    void SetText(std::string_view subPath, const std::string& txt) { UIUtil::SetText(transform(), subPath, txt); }
    void SetSliderValue(std::string_view subPath, float value) { UIUtil::SetSliderValue(transform(), subPath, value); }
};

}  // namespace Tavlo
