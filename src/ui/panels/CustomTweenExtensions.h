#pragma once

#include "engine/tween/Tween.h"

namespace Morvex {
class RectTransform;
class Text;
class Transform;
}  // namespace Morvex

namespace Tavlo {

class PanelBehaviour;
class UIScrollableList;

/// Tweens of values that the engine does not know. Each has its first argument as its target.
namespace CustomTweenExtensions {

/// Moves the current and the target position together, so the list neither lags nor springs back.
Morvex::TweenPtr DOScroll(UIScrollableList& target, double endValue, float duration);
Morvex::TweenPtr DOScreenOffsetHorizontal(PanelBehaviour& target, float endValue, float duration);
Morvex::TweenPtr DOScreenOffsetVertical(PanelBehaviour& target, float endValue, float duration);
/// Counts in whole numbers. If the text is none when the tween starts, that is logged and the tween ends.
Morvex::TweenPtr DOTextNumber(Morvex::Text& target, double endValue, float duration);
Morvex::TweenPtr DOWidth(Morvex::RectTransform& target, float endValue, float duration);
Morvex::TweenPtr DOHeight(Morvex::RectTransform& target, float endValue, float duration);
Morvex::TweenPtr DOOffsetMinX(Morvex::RectTransform& target, float endValue, float duration);
Morvex::TweenPtr DOOffsetMinY(Morvex::RectTransform& target, float endValue, float duration);
/// From the reported angle, 0 to 360, to the number given: not the shorter way round.
Morvex::TweenPtr DOLocalRotateZ(Morvex::Transform& target, float endValue, float duration);

}  // namespace CustomTweenExtensions
}  // namespace Tavlo
