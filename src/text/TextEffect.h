#pragma once

#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/text/Text.h"

namespace Tavlo {

/// The base of the mesh effects that work on the glyph quads of the text component on their object.
class TextEffect : public Morvex::MeshEffect {
public:
    static constexpr int VERTEX_COUNT_PER_QUAD = 4;

    /// None when the object has no text component.
    Morvex::Ref<Morvex::Text> uiText() const;

protected:
    /// Replaces `quads` with the first vertex of each quad that has an area.
    static void CollectDrawableQuads(const Morvex::VertexList& mesh, std::vector<int>& quads);
    /// The upright rectangle around such quads, of which there must be one at least.
    static Morvex::Rect BoundsOf(const Morvex::VertexList& mesh, std::span<const int> quads);
    /// Adds a quad over `area` whose vertices are otherwise `like`.
    static void AddBar(Morvex::VertexList& mesh, Morvex::UIVertex like, const Morvex::Rect& area);

private:
    mutable Morvex::Ref<Morvex::Text> _uiText;
};

}  // namespace Tavlo
