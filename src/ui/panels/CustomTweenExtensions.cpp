/*
 * Each function ties a getter and a setter of its target to a tween that runs to an end value over
 * a duration in time. Tweens::Of handles whole values, while Tweens::OfAxis handles one coordinate
 * of a vector, chosen by index: 0 for x, 1 for y, 2 for z. The target is passed into the accessors
 * on each call, so the lambdas capture no reference to it.
 */
#include "ui/panels/CustomTweenExtensions.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/Text.h"
#include "text/TextUtil.h"
#include "ui/lists/UIScrollableList.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo::CustomTweenExtensions {

using namespace Morvex;

namespace {

// The axis serves both as the setter's argument and as the index into the size, so Horizontal must
// stay 0 and Vertical 1. It is captured by value because the tween outlives this call.
TweenPtr Resize(RectTransform& target, RectTransform::Axis axis, float endValue, float duration) {
    return Tweens::Of(
        target, [axis](RectTransform& rect) { return rect.rect().size()[static_cast<int>(axis)]; },
        [axis](RectTransform& rect, float size) { rect.SetSizeWithCurrentAnchors(axis, size); }, endValue, duration);
}

}  // namespace

TweenPtr DOScroll(UIScrollableList& target, double endValue, float duration) {
    return Tweens::Of(target, &UIScrollableList::curScrollPosition, &UIScrollableList::JumpTo, endValue, duration);
}

TweenPtr DOScreenOffsetHorizontal(PanelBehaviour& target, float endValue, float duration) {
    return Tweens::OfAxis(target, &PanelBehaviour::screenOffset, &PanelBehaviour::SetScreenOffset, 0, endValue,
                          duration);
}

TweenPtr DOScreenOffsetVertical(PanelBehaviour& target, float endValue, float duration) {
    return Tweens::OfAxis(target, &PanelBehaviour::screenOffset, &PanelBehaviour::SetScreenOffset, 1, endValue,
                          duration);
}

TweenPtr DOTextNumber(Text& target, double endValue, float duration) {
    const auto read = [](Text& text) -> double {
        // The start value comes from the displayed text, so the count goes on from what the user
        // sees. Text that does not parse throws here, when the tween reads its start, not when
        // DOTextNumber is called.
        if (const std::optional<int> number = Strings::ParseInt(text.text())) return *number;
        throw Error("DOTextNumber: the text \"{}\" of {} is no whole number", text.text(), text.name());
    };
    const auto write = [](Text& text, double value) {
        // The fraction is dropped, not rounded: counting from 0 to 10, a value of 9.9 still shows
        // 9, and 10 appears only when the end is reached.
        UIUtil::SetText(text, std::to_string(Math::TruncateToInt(value)));
    };
    return Tweens::Of(target, read, write, endValue, duration);
}

TweenPtr DOWidth(RectTransform& target, float endValue, float duration) {
    return Resize(target, RectTransform::Axis::Horizontal, endValue, duration);
}

TweenPtr DOHeight(RectTransform& target, float endValue, float duration) {
    return Resize(target, RectTransform::Axis::Vertical, endValue, duration);
}

TweenPtr DOOffsetMinX(RectTransform& target, float endValue, float duration) {
    return Tweens::OfAxis(target, &RectTransform::offsetMin, &RectTransform::SetOffsetMin, 0, endValue, duration);
}

TweenPtr DOOffsetMinY(RectTransform& target, float endValue, float duration) {
    return Tweens::OfAxis(target, &RectTransform::offsetMin, &RectTransform::SetOffsetMin, 1, endValue, duration);
}

TweenPtr DOLocalRotateZ(Transform& target, float endValue, float duration) {
    return Tweens::OfAxis(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 2, endValue, duration);
}

}  // namespace Tavlo::CustomTweenExtensions
