/*
 * Builds tweens for transforms, canvas groups and graphics by pairing a getter with a setter and
 * passing both to Tweens::Of, which makes the object the tween's target. Moves along one axis go
 * through Tweens::OfAxis, and rotations through Turn, which may shift the starting angles. The
 * property is not read here: the getter runs when the tween first shows, after its delay, so a
 * tween starts from whatever value the property has by then.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"

namespace Morvex {
namespace {

// Each step reads the whole local position again and replaces one element, so tweens along X and Y
// can run on the same transform at once.
TweenPtr MoveAlong(int axis, Transform& target, float endValue, float duration) {
    return Tweens::OfAxis(target, &Transform::localPosition, &Transform::SetLocalPosition, axis, endValue, duration);
}

// For Shortest it is the start that is shifted, not the end, so the last write is exactly
// `endAngles`.
TweenPtr Turn(Transform& target, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), Vector3 endAngles,
              float duration, RotateMode mode) {
    // Captures by value, because it runs long after the caller's arguments are gone.
    const auto start = [=](const Transform& transform) {
        Vector3 angles = (transform.*get)();
        if (mode == RotateMode::Absolute) return angles;
        for (int axis = 0; axis < 3; ++axis) {
            // From 350 to 10 the difference is 20, so the start becomes -10 and the angle rises
            // through 0. Absolute would go from 350 down to 10.
            angles[axis] = endAngles[axis] - Math::DeltaAngle(angles[axis], endAngles[axis]);
        }
        return angles;
    };
    return Tweens::Of(target, start, set, endAngles, duration);
}

}  // namespace

TweenPtr DOMove(Transform& target, Vector3 endValue, float duration) {
    return Tweens::Of(target, &Transform::position, &Transform::SetPosition, endValue, duration);
}

TweenPtr DOLocalMove(Transform& target, Vector3 endValue, float duration) {
    return Tweens::Of(target, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration);
}

TweenPtr DOLocalMoveX(Transform& target, float endValue, float duration) {
    return MoveAlong(0, target, endValue, duration);
}
TweenPtr DOLocalMoveY(Transform& target, float endValue, float duration) {
    return MoveAlong(1, target, endValue, duration);
}
TweenPtr DOLocalMoveZ(Transform& target, float endValue, float duration) {
    return MoveAlong(2, target, endValue, duration);
}

TweenPtr DOScale(Transform& target, Vector3 endValue, float duration) {
    return Tweens::Of(target, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}

TweenPtr DOScale(Transform& target, float endValue, float duration) {
    return DOScale(target, Vector3(endValue), duration);
}

TweenPtr DORotate(Transform& target, Vector3 endAngles, float duration, RotateMode mode) {
    return Turn(target, &Transform::eulerAngles, &Transform::SetEulerAngles, endAngles, duration, mode);
}

TweenPtr DOLocalRotate(Transform& target, Vector3 endAngles, float duration, RotateMode mode) {
    return Turn(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, endAngles, duration, mode);
}

TweenPtr DOAnchorPos(RectTransform& target, Vector2 endValue, float duration) {
    return Tweens::Of(target, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, endValue,
                      duration);
}

TweenPtr DOSizeDelta(RectTransform& target, Vector2 endValue, float duration) {
    return Tweens::Of(target, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, endValue, duration);
}

TweenPtr DOFade(CanvasGroup& target, float endValue, float duration) {
    return Tweens::Of(target, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, endValue, duration);
}

// The colour is read again at each step and only its alpha replaced, so a change of its other
// channels meanwhile is kept.
TweenPtr DOFade(Graphic& target, float endValue, float duration) {
    return Tweens::Of(
        target, [](Graphic& graphic) { return graphic.color().a; },
        [](Graphic& graphic, float alpha) { graphic.SetColor(graphic.color().WithAlpha(alpha)); }, endValue, duration);
}

// Writes alpha too, so with a DOFade on the same graphic, each overwrites the other's alpha.
TweenPtr DOColor(Graphic& target, Color endValue, float duration) {
    return Tweens::Of(target, &Graphic::color, &Graphic::SetColor, endValue, duration);
}

}  // namespace Morvex
