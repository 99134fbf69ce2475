/*
 * Builds an indexed mesh from triangles and quads, and converts it to and from a flat stream where
 * three vertices in a row make one triangle.
 */
#include "engine/canvas/VertexList.h"

#include <numeric>

namespace Morvex {

void VertexList::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<uint32_t>(index));
}

void VertexList::AddQuad(std::span<const UIVertex, 4> corners) {
    // Taken before the insertion, so with 4 vertices present the triangles are 4, 5, 6 and 6, 7,
    // 4.
    const int first = count();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexList::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
    const UIVertex corners[] = {{{area.min(), 0}, color, {uv.min(), 0, 0}, {}},
                                {{area.x, area.yMax(), 0}, color, {uv.x, uv.yMax(), 0, 0}, {}},
                                {{area.max(), 0}, color, {uv.max(), 0, 0}, {}},
                                {{area.xMax(), area.y, 0}, color, {uv.xMax(), uv.y, 0, 0}, {}}};
    AddQuad(corners);
}

void VertexList::GetTriangleStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // Shared corners are repeated, so a quad's 4 vertices become 6; `at` throws on an index out of
    // range.
    for (const uint32_t index : indices) stream.push_back(vertices.at(index));
}

void VertexList::SetTriangleStream(std::span<const UIVertex> stream) {
    vertices.assign(stream.begin(), stream.end());
    // Rounds down to whole triangles: of seven vertices, six are indexed.
    indices.resize(stream.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace Morvex
