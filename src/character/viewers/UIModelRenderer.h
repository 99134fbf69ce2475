#pragma once

#include "engine/input/EventHandlers.h"
#include "ui/panels/PanelSubRenderer.h"

namespace Tavlo {

/// Shows a model or an effect among a panel's widgets: the canvas's camera draws it, in the orders just above the
/// panel's, clipped by the masks above. It does not own the model.
class UIModelRenderer : public PanelSubRenderer, public Morvex::IDragHandler {
public:
    static void Describe(Morvex::Fields<UIModelRenderer>& fields);

    const Morvex::Ref<Morvex::GameObject>& model() const { return _model; }
    /// A model that is replaced stays where it is.
    void SetModel(const Morvex::Ref<Morvex::GameObject>& model);

    float modelScale() const { return _modelScale; }
    void SetModelScale(float scale);
    /// Multiplies modelScale, for each axis.
    Morvex::Vector3 scaleScale() const { return _scaleScale; }
    void SetScaleScale(Morvex::Vector3 factors);
    Morvex::Vector3 modelOffset() const { return _modelOffset; }
    void SetModelOffset(Morvex::Vector3 offset);
    Morvex::Vector3 modelAngles() const { return _modelAngles; }
    void SetModelAngles(Morvex::Vector3 angles);
    int sortingOrderOffset() const { return _sortingOrderOffset; }
    void SetSortingOrderOffset(int offset);
    bool enableClip() const { return _enableClip; }
    void SetEnableClip(bool enable);

    /// Both are 0 outside any panel.
    int GetSortingLayer();
    int GetSortingOrder();

    void OnPanelSortingOrderChanged() override { AdjustModelRenderers(); }
    void SetClipRect(Morvex::Rect rect, bool validRect) override;
    void OnDrag(Morvex::PointerEventData& eventData) override;

    bool _enableDragRotate = false;

private:
    void AdjustModelRenderers();

    float _modelScale = 1;
    Morvex::Vector3 _scaleScale{1, 1, 1};
    Morvex::Vector3 _modelOffset{0, 0, -1};
    Morvex::Vector3 _modelAngles;
    int _sortingOrderOffset = 1;
    bool _enableClip = false;
    Morvex::Vector4 _clipRect;  // xMin, yMin, xMax, yMax in the world
    bool _validClipRect = false;
    Morvex::Ref<Morvex::GameObject> _model;
};

namespace Utility {

/// Sorts every renderer at and below `target` with the nearest UIModelRenderer at or above `base`, if there is one.
void CopyUIModelRendererSortingLayerAndOrder(const Morvex::Transform& base, const Morvex::Transform& target);

}  // namespace Utility
}  // namespace Tavlo
