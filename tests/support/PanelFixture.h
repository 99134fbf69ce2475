#pragma once

#include "support/Gestures.h"
#include "support/Pixels.h"
#include "ui/panels/PanelBehaviour.h"

namespace Testing {

/// For UI inside a panel, on a screen of the reference shape at a quarter of its size.
class PanelFixture : public PixelTest {
protected:
    PanelFixture();

    /// From UI units, 720 by 1280 from the bottom left, to pixels.
    static Vector2 Px(float x, float y) { return Vector2(x, y) / 4.f; }

    /// Makes `panel`, which scripts know by that name too, and steps a frame. `children` are the stored nodes under its
    /// root and `components` further entries for its own object.
    void OpenPanel(std::string_view children, std::string_view components = "");

    template <class T>
    Ref<T> Child(std::string_view path) const {
        return Tavlo::UIUtil::GetChildComponent<T>(panel->root(), path);
    }
    /// In UI units.
    Rect RectOnScreen(const RectTransform& rect) const;
    /// Until whatever moves has come to rest.
    void Settle() { Step(40, 0.05); }

    Ref<Tavlo::PanelBehaviour> panel;
    Gestures user{*this};
};

}  // namespace Testing
