#pragma once

#include "core/containers/QuickList.h"
#include "engine/canvas/RectTransform.h"
#include "ui/panels/UIModuleBase.h"

namespace Morvex {
class Camera;
}

namespace Tavlo {

class PanelSubRenderer;

/// A full-screen piece of UI with a canvas of its own. It keeps its child "Root" stretched over it and its scaler
/// matched to the screen, and tells its sub-renderers of its sorting. The scripts open, stack and close panels.
class PanelBehaviour final : public UIModuleBase {
public:
    static void Describe(Morvex::Fields<PanelBehaviour>& fields);

    Morvex::Ref<Morvex::Canvas> canvas() const;
    /// None, with a logged error, while there is no such child.
    Morvex::Ref<Morvex::RectTransform> root();
    Morvex::Ref<Morvex::Camera> worldCamera() const;
    void SetWorldCamera(const Morvex::Ref<Morvex::Camera>& camera);

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// In fractions of the root's size. The root moves, and a backdrop image fades, at the next late step.
    Morvex::Vector2 screenOffset() const { return _screenOffset; }
    void SetScreenOffset(Morvex::Vector2 offset);
    /// The old offset and the new.
    Morvex::Callback<void(Morvex::Vector2, Morvex::Vector2)> onScreenOffsetChanged;

    void Activate();
    void Deactivate();
    /// From Activate to Deactivate, whatever the state of its object.
    bool IsActive() const { return _active; }

    void RegisterPanelSubRenderer(PanelSubRenderer& subRenderer);
    void UnregisterPanelSubRenderer(const PanelSubRenderer& subRenderer);

    /// These give zero where the view misses the rectangle's plane.
    Morvex::Vector2 ScreenPosToUIPos(Morvex::Vector2 screenPos) const;
    Morvex::Vector2 ScreenPosToUIPos(Morvex::Vector2 screenPos, const Morvex::RectTransform& rectTrans) const;
    Morvex::Vector3 ScreenPosToWorldPos(Morvex::Vector2 screenPos) const;
    Morvex::Vector2 WorldPosToScreenPos(Morvex::Vector3 worldPos) const;
    Morvex::Vector2 GetSizeDelta() const;
    /// What the rectangle covers, in fractions of the screen.
    Morvex::Rect ToViewport(const Morvex::RectTransform& rectTrans) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void InitPanelRoot();
    void FitScreen();
    void UpdateScreenOffset();
    void UpdateSafeArea();
    void OnSortingOrderChanged();
    void NotifySubRenderers();

    Morvex::Ref<Morvex::RectTransform> _root;
    std::string _sortingLayerName = "Normal";
    int _sortingOrder = 0;
    bool _active = false;
    QuickList<Morvex::Ref<PanelSubRenderer>> _subRenderers;
    Morvex::Rect _safeArea;
    Morvex::Vector2 _screenOffset;
    bool _screenOffsetDirty = false;
};

/// Marks the object under which the scripts keep their panels.
class UIRoot final : public Morvex::Behaviour {};

/// A mark that authored effects may carry.
class UIEffectLayerAdjuster final : public Morvex::Behaviour {};

}  // namespace Tavlo
