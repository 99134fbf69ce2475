#include "ui/lists/UIScrollRectValueSetter.h"

#include "engine/canvas/controls/ScrollRect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void UIScrollRectValueSetter::Describe(Fields<UIScrollRectValueSetter>& fields) {
    fields.Add("_valueV", &UIScrollRectValueSetter::_valueV);
    fields.Add("_valueH", &UIScrollRectValueSetter::_valueH);
}

void UIScrollRectValueSetter::SetValueV(float value) {
    _valueV = value;
    _vDirty = true;
}

void UIScrollRectValueSetter::SetValueH(float value) {
    _valueH = value;
    _hDirty = true;
}

void UIScrollRectValueSetter::OnUpdate() {
    const Ref<ScrollRect> view = _vDirty || _hDirty ? GetComponent<ScrollRect>() : nullptr;
    if (view && std::exchange(_vDirty, false)) view->SetVerticalNormalizedPosition(_valueV);
    if (view && std::exchange(_hDirty, false)) view->SetHorizontalNormalizedPosition(_valueH);
}

}  // namespace Tavlo
