#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Morvex {
class CanvasGroup;
class RectTransform;
}  // namespace Morvex

namespace Tavlo {

class PanelBehaviour;

/// Opens and closes the panel on its object. This base has no animation and reports completion at once, as does any
/// other that lacks what it would animate. Each operation takes over from what is running.
class PanelAnimation : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<PanelAnimation>& fields);

    virtual void PlayActivateAnimation();
    virtual void PlayDeactivateAnimation();
    /// Returns to the open state.
    virtual void ResetAnimation(bool immediate);
    void StopAnimation();

    Morvex::Ref<PanelBehaviour> panelBehaviour() const;
    Morvex::Ref<Morvex::RectTransform> panelRoot() const;
    Morvex::Ref<Morvex::CanvasGroup> panelCanvasGroup() const;
    float activeAnimTime() const { return _activeAnimTime; }
    Morvex::Ease activeAnimEase() const { return _activeAnimEase; }
    float deactiveAnimTime() const { return _deactiveAnimTime; }
    Morvex::Ease deactiveAnimEase() const { return _deactiveAnimEase; }

    Morvex::Callback<void()> onActivateAnimationCompleted;
    Morvex::Callback<void()> onDeactivateAnimationCompleted;

protected:
    /// Puts the panel into its closed state at once.
    virtual void ShowClosed() {}
    /// Null when there is nothing to animate.
    virtual Morvex::TweenPtr TweenTo(bool /*open*/, float /*duration*/) { return nullptr; }

private:
    void OnDisable() override { StopAnimation(); }
    void Play(bool open, float duration, Morvex::Ease ease, void (PanelAnimation::*report)());
    void OnActivateAnimationCompleted() { onActivateAnimationCompleted(); }
    void OnDeactivateAnimationCompleted() { onDeactivateAnimationCompleted(); }

    float _activeAnimTime = 0.3f;
    Morvex::Ease _activeAnimEase = Morvex::Ease::Unset;
    float _deactiveAnimTime = 0.3f;
    Morvex::Ease _deactiveAnimEase = Morvex::Ease::Unset;
};

/// Fades the panel's canvas group.
class PanelFadeAnimation final : public PanelAnimation {
public:
    void ResetAnimation(bool immediate) override;

private:
    void ShowClosed() override;
    Morvex::TweenPtr TweenTo(bool open, float duration) override;
};

/// Grows the panel's root from nothing.
class PanelScaleAnimation final : public PanelAnimation {
public:
    void ResetAnimation(bool immediate) override;

private:
    void ShowClosed() override;
    Morvex::TweenPtr TweenTo(bool open, float duration) override;
};

/// The way that a panel moves as it opens.
enum class ScreenOffsetDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Slides the panel's root in from an edge of the screen. With a direction number that is none of the four, its
/// operations only stop what runs.
class PanelScreenOffsetAnimation final : public PanelAnimation {
public:
    /// The edge: its axis, and the screen offset along that of the closed panel, 1 or -1.
    struct Edge {
        int axis;
        float sign;
    };

    static void Describe(Morvex::Fields<PanelScreenOffsetAnimation>& fields);

    void PlayActivateAnimation() override;
    void PlayDeactivateAnimation() override;
    void ResetAnimation(bool immediate) override;
    ScreenOffsetDirection openDirection() const { return _openDirection; }
    void SetOpenDirection(ScreenOffsetDirection direction) { _openDirection = direction; }
    /// None for a direction number that is none of the four.
    std::optional<Edge> closedEdge() const;

private:
    void ShowClosed() override;
    Morvex::TweenPtr TweenTo(bool open, float duration) override;

    ScreenOffsetDirection _openDirection = ScreenOffsetDirection::RightToLeft;
};

}  // namespace Tavlo
