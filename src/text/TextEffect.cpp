/*
 * Picks out the quads of a text's mesh that have an area, measures them and adds new ones, for the
 * effects derived from it. The vertex numbers from CollectDrawableQuads are what BoundsOf expects,
 * and hold while the mesh keeps its order.
 */
#include "text/TextEffect.h"

#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

Ref<Text> TextEffect::uiText() const {
    if (!_uiText) _uiText = GetComponent<Text>();
    return _uiText;
}

void TextEffect::CollectDrawableQuads(const VertexList& mesh, std::vector<int>& quads) {
    constexpr float kLeastEdge = 0.01f;
    quads.clear();
    for (int first = 0; first + VERTEX_COUNT_PER_QUAD <= mesh.count(); first += VERTEX_COUNT_PER_QUAD) {
        // Vertices 0 and 2 are opposite corners, as in AddBar; a quad flat in either direction is
        // left out.
        const Vector3 diagonal = glm::abs(mesh.vertices[first].position - mesh.vertices[first + 2].position);
        if (diagonal.x > kLeastEdge && diagonal.y > kLeastEdge) quads.push_back(first);
    }
}

Rect TextEffect::BoundsOf(const VertexList& mesh, std::span<const int> quads) {
    // Starts inside out, so that the first vertex sets both corners.
    Vector2 min(Math::kInfinity), max(-Math::kInfinity);
    for (const int first : quads) {
        for (const UIVertex& vertex : std::span(mesh.vertices).subspan(first, VERTEX_COUNT_PER_QUAD)) {
            min = glm::min(min, Vector2(vertex.position));
            max = glm::max(max, Vector2(vertex.position));
        }
    }
    return Rect::FromMinMax(min, max);
}

void TextEffect::AddBar(VertexList& mesh, UIVertex like, const Rect& area) {
    const auto at = [&](float x, float y) { return UIVertex{{x, y, like.position.z}, like.color, like.uv0, like.uv1}; };
    const UIVertex corners[] = {at(area.x, area.yMax()), at(area.xMax(), area.yMax()), at(area.xMax(), area.y),
                                at(area.x, area.y)};
    mesh.AddQuad(corners);
}

}  // namespace Tavlo
