#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"

/// Tweens of the usual properties. Each has its first argument as its target.
namespace Morvex {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

/// Shortest turns each angle by at most half a circle; Absolute goes from the reported angle to the number given.
enum class RotateMode { Shortest, Absolute };

TweenPtr DOMove(Transform& target, Vector3 endValue, float duration);
TweenPtr DOLocalMove(Transform& target, Vector3 endValue, float duration);
TweenPtr DOLocalMoveX(Transform& target, float endValue, float duration);
TweenPtr DOLocalMoveY(Transform& target, float endValue, float duration);
TweenPtr DOLocalMoveZ(Transform& target, float endValue, float duration);
TweenPtr DOScale(Transform& target, Vector3 endValue, float duration);
TweenPtr DOScale(Transform& target, float endValue, float duration);
TweenPtr DORotate(Transform& target, Vector3 endAngles, float duration, RotateMode mode = RotateMode::Shortest);
TweenPtr DOLocalRotate(Transform& target, Vector3 endAngles, float duration, RotateMode mode = RotateMode::Shortest);

TweenPtr DOAnchorPos(RectTransform& target, Vector2 endValue, float duration);
TweenPtr DOSizeDelta(RectTransform& target, Vector2 endValue, float duration);
TweenPtr DOFade(CanvasGroup& target, float endValue, float duration);
TweenPtr DOFade(Graphic& target, float endValue, float duration);
TweenPtr DOColor(Graphic& target, Color endValue, float duration);

}  // namespace Morvex
