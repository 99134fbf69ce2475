#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Morvex {

/// In the space of its graphic's rectangle.
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
};

/// The mesh of a graphic, which the graphic fills and its mesh effects then rework in place.
struct VertexList {
    int count() const { return static_cast<int>(vertices.size()); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    void AddVertex(const UIVertex& vertex) { vertices.push_back(vertex); }
    void AddVertex(Vector3 position, Color32 color, Vector2 uv = {}) { AddVertex({position, color, {uv, 0, 0}, {}}); }
    void AddTriangle(int a, int b, int c);
    /// Four corners in clockwise order, which must not lie in this list.
    void AddQuad(std::span<const UIVertex, 4> corners);
    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv = {0, 0, 1, 1});

    /// Replaces `stream` with three vertices for each triangle.
    void GetTriangleStream(std::vector<UIVertex>& stream) const;
    /// Replaces the mesh with such a stream.
    void SetTriangleStream(std::span<const UIVertex> stream);

    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle
};

}  // namespace Morvex
