/*
 * Fits the rectangle to the screen's safe area on enabling, and again at an update once a flag was
 * set or the area differs from the one last fitted.
 */
#include "ui/panels/SafeAreaFitter.h"

#include "core/utility/Display.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void SafeAreaFitter::Describe(Fields<SafeAreaFitter>& fields) {
    fields.Add("_fitLeft", &SafeAreaFitter::_fitLeft);
    fields.Add("_fitRight", &SafeAreaFitter::_fitRight);
    fields.Add("_fitTop", &SafeAreaFitter::_fitTop);
    fields.Add("_fitBottom", &SafeAreaFitter::_fitBottom);
}

void SafeAreaFitter::SetFlag(bool& flag, bool value) {
    flag = value;
    // Only marks the change, so several setters called between two updates cost one fit.
    _safeAreaDirty = true;
}

void SafeAreaFitter::OnUpdate() {
    if (_safeAreaDirty || _safeArea != Utility::GetSafeArea()) FitSafeArea();
}

void SafeAreaFitter::FitSafeArea() {
    _safeAreaDirty = false;
    _safeArea = Utility::GetSafeArea();
    const Vector2 screen = Screen::size();
    const Vector2 lower = _safeArea.min() * Utility::CalcScreenToUI();
    // With a screen 2400 high and a safe area ending at 2300, the top inset is 100 pixels before
    // scaling.
    const Vector2 upper = (screen - _safeArea.max()) * Utility::CalcScreenToUI();

    const Ref<RectTransform> rect = rectTransform();
    // With the anchors in the parent's corners the offsets are plain insets, negative at the right
    // and top.
    rect->SetAnchors({0, 0}, {1, 1});
    if (screen.x > screen.y) {
        // Insets of 90 and 30 make both sides 90.
        const float side = std::max(lower.x, upper.x);
        rect->SetOffsets({_fitLeft ? side : 0, 0}, {_fitRight ? -side : 0, 0});
    } else {
        rect->SetOffsets({0, _fitBottom ? lower.y : 0}, {0, _fitTop ? -upper.y : 0});
    }
}

}  // namespace Tavlo
