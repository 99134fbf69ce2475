#pragma once

#include "text/TextEffect.h"

namespace Tavlo {

/// Outlines a graphic with eight shifted copies behind it. The mesh becomes a stream of triangles, so effects that work
/// on quads must come before it.
class OutlineEx : public Morvex::MeshEffect {
public:
    static constexpr float kMaxEffectDistance = 600;

    static void Describe(Morvex::Fields<OutlineEx>& fields);

    Morvex::Color effectColor() const { return m_EffectColor; }
    void SetEffectColor(Morvex::Color color);
    Morvex::Vector2 effectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Morvex::Vector2 distance);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    /// Appends the vertices from `start` on as they are, and then shifts and colours them where they stood.
    void ApplyShadowZeroAlloc(std::vector<Morvex::UIVertex>& verts, size_t start, Morvex::Vector2 offset) const;

    Morvex::Color m_EffectColor{0, 0, 0, 0.5f};
    Morvex::Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

/// Colours each glyph from one colour at its top to another at its bottom.
class TextGradient final : public TextEffect {
public:
    static void Describe(Morvex::Fields<TextGradient>& fields);

    void SetColors(Morvex::Color top, Morvex::Color bottom);
    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    Morvex::Color topColor = Morvex::Colors::kWhite;
    Morvex::Color bottomColor = Morvex::Colors::kWhite;
};

/// Draws a bar under each character, spaces included, whether or not it is enabled.
class TextUnderline final : public TextEffect {
public:
    static void Describe(Morvex::Fields<TextUnderline>& fields);

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    float _weight = 2;
    float _offset = -2;  // from the base line to the bar's top
};

}  // namespace Tavlo
