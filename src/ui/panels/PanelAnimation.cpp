/*
 * The base class runs the sequence of stopping, showing the closed state, tweening and reporting,
 * and the subclasses supply ShowClosed and TweenTo for alpha, scale or screen offset. Play turns a
 * null tween into an immediate report, so whoever waits for the callback is not left hanging. The
 * tweens are not stored: StopAnimation finds them by their target.
 */
#include "ui/panels/PanelAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Shortcuts.h"
#include "ui/panels/CustomTweenExtensions.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

void PanelAnimation::Describe(Fields<PanelAnimation>& fields) {
    fields.Add("_activeAnimTime", &PanelAnimation::_activeAnimTime);
    fields.Add("_activeAnimEase", &PanelAnimation::_activeAnimEase);
    fields.Add("_deactiveAnimTime", &PanelAnimation::_deactiveAnimTime);
    fields.Add("_deactiveAnimEase", &PanelAnimation::_deactiveAnimEase);
}

Ref<PanelBehaviour> PanelAnimation::panelBehaviour() const { return GetComponent<PanelBehaviour>(); }
Ref<CanvasGroup> PanelAnimation::panelCanvasGroup() const { return GetComponent<CanvasGroup>(); }

Ref<RectTransform> PanelAnimation::panelRoot() const {
    const Ref<PanelBehaviour> panel = panelBehaviour();
    return panel ? panel->root() : nullptr;
}

// Covers the three targets that the subclasses animate: the panel for the screen offset, its root
// for the scale and the canvas group for the fade. A new animation with another target must be
// killed here too, or it would run on beside the next one.
void PanelAnimation::StopAnimation() {
    Tweens::Kill(panelBehaviour());
    // A panel that is being taken apart is not asked for its root, which it would report as missing.
    if (!gameObject()->IsBeingDestroyed()) Tweens::Kill(panelRoot());
    Tweens::Kill(panelCanvasGroup());
}

// Stopping comes first, as a running tween would overwrite the closed state that is set next.
void PanelAnimation::PlayActivateAnimation() {
    StopAnimation();
    ShowClosed();
    // ShowClosed can run foreign code, since setting the screen offset raises
    // onScreenOffsetChanged, and that code may destroy this object.
    if (IsAlive()) Play(true, _activeAnimTime, _activeAnimEase, &PanelAnimation::OnActivateAnimationCompleted);
}

// Does not set a start state, so a panel that is still opening closes from where it stands.
void PanelAnimation::PlayDeactivateAnimation() {
    StopAnimation();
    Play(false, _deactiveAnimTime, _deactiveAnimEase, &PanelAnimation::OnDeactivateAnimationCompleted);
}

void PanelAnimation::Play(bool open, float duration, Ease ease, void (PanelAnimation::*report)()) {
    const TweenPtr tween = TweenTo(open, duration);
    if (!tween) return (this->*report)();
    // The tween may complete after this component is gone, so the lambda holds a Ref and tests it
    // instead of using this directly.
    tween->SetEase(ease)->OnComplete([self = Ref(this), report] {
        if (self) (*self.*report)();
    });
}

// With nothing to animate, the reset reports the activation as completed. The three overrides
// below do not call this and report nothing.
void PanelAnimation::ResetAnimation(bool) {
    StopAnimation();
    OnActivateAnimationCompleted();
}

void PanelFadeAnimation::ShowClosed() {
    if (const Ref<CanvasGroup> group = panelCanvasGroup()) group->SetAlpha(0);
}

TweenPtr PanelFadeAnimation::TweenTo(bool open, float duration) {
    const Ref<CanvasGroup> group = panelCanvasGroup();
    return group ? DOFade(*group, open ? 1 : 0, duration) : nullptr;
}

void PanelFadeAnimation::ResetAnimation(bool immediate) {
    StopAnimation();
    const Ref<CanvasGroup> group = panelCanvasGroup();
    if (!group) return;
    if (immediate) return group->SetAlpha(1);
    // The time shrinks with the alpha still to gain: with 0.3 s and an alpha of 0.25 it is 0.3 *
    // 0.75 = 0.225 s. The clamp keeps an alpha above 1 from giving a negative time.
    TweenTo(true, activeAnimTime() * Math::Clamp01(1 - group->alpha()));
}

void PanelScaleAnimation::ShowClosed() {
    if (const Ref<RectTransform> root = panelRoot()) root->SetLocalScale({0, 0, 0});
}

TweenPtr PanelScaleAnimation::TweenTo(bool open, float duration) {
    const Ref<RectTransform> root = panelRoot();
    return root ? DOScale(*root, open ? 1.f : 0.f, duration) : nullptr;
}

void PanelScaleAnimation::ResetAnimation(bool immediate) {
    StopAnimation();
    const Ref<RectTransform> root = panelRoot();
    if (!root) return;
    if (immediate) return root->SetLocalScale({1, 1, 1});
    // Takes the full time whatever the current scale is, unlike the fade and the slide.
    TweenTo(true, activeAnimTime());
}

void PanelScreenOffsetAnimation::Describe(Fields<PanelScreenOffsetAnimation>& fields) {
    fields.Inherit<PanelAnimation>();
    fields.Add("_openDirection", &PanelScreenOffsetAnimation::_openDirection);
}

// Relies on the order of ScreenOffsetDirection: the half of the number is the axis, and even
// numbers start on the negative side. RightToLeft is 1, so axis 0 and sign 1: closed, the panel
// lies one width to the right. BottomToTop is 2, so axis 1 and sign -1: one height below.
std::optional<PanelScreenOffsetAnimation::Edge> PanelScreenOffsetAnimation::closedEdge() const {
    const int direction = static_cast<int>(_openDirection);
    if (direction < 0 || direction > static_cast<int>(ScreenOffsetDirection::TopToBottom)) return std::nullopt;
    return Edge{.axis = direction / 2, .sign = direction % 2 == 0 ? -1.f : 1.f};
}

// Without this test the base would get a null tween for an unknown direction and report completion
// at once.
void PanelScreenOffsetAnimation::PlayActivateAnimation() {
    if (!closedEdge()) return StopAnimation();
    PanelAnimation::PlayActivateAnimation();
}

void PanelScreenOffsetAnimation::PlayDeactivateAnimation() {
    if (!closedEdge()) return StopAnimation();
    PanelAnimation::PlayDeactivateAnimation();
}

void PanelScreenOffsetAnimation::ShowClosed() {
    const Ref<PanelBehaviour> panel = panelBehaviour();
    const auto edge = closedEdge();
    if (!panel || !edge) return;
    Vector2 offset;
    offset[edge->axis] = edge->sign;
    panel->SetScreenOffset(offset);
}

TweenPtr PanelScreenOffsetAnimation::TweenTo(bool open, float duration) {
    const Ref<PanelBehaviour> panel = panelBehaviour();
    const auto edge = closedEdge();
    if (!panel || !edge) return nullptr;
    const auto [axis, sign] = *edge;
    using namespace CustomTweenExtensions;
    return (axis == 0 ? DOScreenOffsetHorizontal : DOScreenOffsetVertical)(*panel, open ? 0 : sign, duration);
}

void PanelScreenOffsetAnimation::ResetAnimation(bool immediate) {
    StopAnimation();
    const Ref<PanelBehaviour> panel = panelBehaviour();
    const auto edge = closedEdge();
    if (!panel || !edge) return;
    if (immediate) return panel->SetScreenOffset({});
    // The offset is the share of the way left, so at -0.5 a time of 0.3 s becomes 0.15 s; abs is
    // needed for edges with sign -1. The cases in which TweenTo itself returns null were ruled out
    // above.
    TweenTo(true, std::abs(activeAnimTime() * panel->screenOffset()[edge->axis]))->SetEase(activeAnimEase());
}

}  // namespace Tavlo
