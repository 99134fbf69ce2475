#pragma once

#include "engine/canvas/Graphic.h"

namespace Morvex {
class Renderer;
}

namespace Tavlo {

class PanelBehaviour;

/// The base of all inside a panel that is drawn on its own and has to follow the panel's sorting. As a graphic it draws
/// nothing, but takes pointers and hears of masks. It is registered with its panel while it is enabled.
class PanelSubRenderer : public Morvex::MaskableGraphic {
public:
    /// The nearest one on this object or above it.
    const Morvex::Ref<PanelBehaviour>& panelBehaviour();
    void RegisterToPanel();
    void UnregisterFromPanel();

    /// The panel was sorted anew or activated, or was active when this registered.
    virtual void OnPanelSortingOrderChanged() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(Morvex::VertexList&) override {}

private:
    Morvex::Ref<PanelBehaviour> _panelBehaviour;
    bool _registered = false;
};

/// Draws the canvas on its object a number of orders above the panel.
class UISubCanvas final : public PanelSubRenderer {
public:
    static void Describe(Morvex::Fields<UISubCanvas>& fields);

    int sortingOrderOffset() const { return _sortingOrderOffset; }
    /// Clamped to 100 either way.
    void SetSortingOrderOffset(int offset);
    void OnPanelSortingOrderChanged() override { UpdateSubCanvas(); }

private:
    /// Takes the layer that the panel has when this is first called, and keeps it.
    Morvex::Canvas& subCanvas();
    void UpdateSubCanvas();

    int _sortingOrderOffset = 1;
    Morvex::Ref<Morvex::Canvas> _subCanvas;
};

/// Sorts a renderer of the scene, such as a particle effect, into the panel's layer.
class UILayerFitter final : public PanelSubRenderer {
public:
    static void Describe(Morvex::Fields<UILayerFitter>& fields);

    int sortingOrderOffset() const { return _sortingOrderOffset; }
    /// Clamped to 10 either way.
    void SetSortingOrderOffset(int offset);
    void OnPanelSortingOrderChanged() override { UpdateLayer(); }

private:
    void UpdateLayer();

    int _sortingOrderOffset = 5;
    Morvex::Ref<Morvex::Renderer> _theRenderer;  // the nearest on this object or above it, unless authored
};

}  // namespace Tavlo
