#pragma once

#include "engine/canvas/UIBehaviour.h"

namespace Tavlo {

/// Stretches its rectangle over its parent, less the screen's unsafe edges: top and bottom in portrait, and in
/// landscape both sides by the larger of their insets.
class SafeAreaFitter final : public Morvex::UIBehaviour {
public:
    static void Describe(Morvex::Fields<SafeAreaFitter>& fields);

    bool fitLeft() const { return _fitLeft; }
    bool fitRight() const { return _fitRight; }
    bool fitTop() const { return _fitTop; }
    bool fitBottom() const { return _fitBottom; }
    void SetFitLeft(bool fit) { SetFlag(_fitLeft, fit); }
    void SetFitRight(bool fit) { SetFlag(_fitRight, fit); }
    void SetFitTop(bool fit) { SetFlag(_fitTop, fit); }
    void SetFitBottom(bool fit) { SetFlag(_fitBottom, fit); }

private:
    void OnEnable() override { FitSafeArea(); }
    void OnUpdate() override;

    void SetFlag(bool& flag, bool value);
    void FitSafeArea();

    bool _fitLeft = true, _fitRight = true, _fitTop = true, _fitBottom = true;
    Morvex::Rect _safeArea;
    bool _safeAreaDirty = true;
};

}  // namespace Tavlo
