#pragma once

#include "engine/canvas/Graphic.h"

namespace Morvex {

/// Reworks the mesh of the graphic on its object, after the effects that were added before it.
class MeshEffect : public UIBehaviour {
public:
    /// Called for a disabled effect too: one that can be switched off tests IsActive().
    virtual void ModifyMesh(VertexList& mesh) = 0;
    /// True for one that the other effects must build on, wherever it stands among the components.
    virtual bool comesFirst() const { return false; }

    /// None when the object has no graphic.
    Ref<Graphic> graphic() const;

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
    /// Of the graphic, if there is one.
    void SetVerticesDirty() const;
};

/// Draws a coloured, shifted copy of the mesh behind it.
class Shadow : public MeshEffect {
public:
    static void Describe(Fields<Shadow>& fields);

    Color effectColor() const { return _effectColor; }
    void SetEffectColor(Color color);
    Vector2 effectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance);
    /// Whether the copy fades with the graphic.
    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(VertexList& mesh) override;

protected:
    /// Puts one copy for each offset in front of the vertices, so that they are drawn behind them in that order.
    void AddCopiesBehind(VertexList& mesh, std::span<const Vector2> offsets) const;

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

}  // namespace Morvex
