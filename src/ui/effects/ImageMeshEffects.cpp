/*
 * Reworks the vertices of an image's mesh in place. The gradient and the slant treat vertices one
 * by one, while the tile spacing, the mask and the shadow take four in a row as one quad and need
 * a mesh built that way. The shadow alone lengthens the mesh, so an effect that runs after it also
 * meets the rim's vertices.
 */
#include "ui/effects/ImageMeshEffects.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

void SetImageType(const Component& effect, Image::Type type) {
    if (const auto image = effect.GetComponent<Image>()) image->SetType(type);
}

}  // namespace

void ImageGradiant::Describe(Fields<ImageGradiant>& fields) {
    fields.Add("_firstColor", &ImageGradiant::_firstColor);
    fields.Add("_secondColor", &ImageGradiant::_secondColor);
    fields.Add("_vertical", &ImageGradiant::_vertical);
}

void ImageGradiant::OnCreate() { SetImageType(*this, Image::Type::Simple); }

void ImageGradiant::ModifyMesh(VertexList& mesh) {
    if (!IsActive() || mesh.vertices.empty()) return;
    // The smallest place gets the first colour, and y is negated so that this is the top: with y
    // from 0 to 100, a vertex at 75 is blended by 0.25. The early return also matters here, as
    // minmax needs at least one element.
    const auto place = [this](const UIVertex& vertex) { return _vertical ? -vertex.position.y : vertex.position.x; };
    const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, place);
    for (UIVertex& vertex : mesh.vertices) {
        vertex.color =
            Math::Lerp(_firstColor, _secondColor, Math::InverseLerp(place(first), place(last), place(vertex)));
    }
}

void ImageSloping::Describe(Fields<ImageSloping>& fields) { fields.Add("_slopeAngle", &ImageSloping::_slopeAngle); }

void ImageSloping::ModifyMesh(VertexList& mesh) {
    const float slope = std::tan(_slopeAngle * Math::kDeg2Rad);
    for (UIVertex& vertex : mesh.vertices) vertex.position.x += vertex.position.y * slope;
}

void ImageTileSpace::Describe(Fields<ImageTileSpace>& fields) {
    fields.Add("_space", &ImageTileSpace::_space);
    fields.Add("_vertical", &ImageTileSpace::_vertical);
}

void ImageTileSpace::OnCreate() { SetImageType(*this, Image::Type::Tiled); }

void ImageTileSpace::ModifyMesh(VertexList& mesh) {
    const int axis = _vertical, lastQuad = std::max(0, mesh.count() - 1) / 4;
    // The pivot picks the quad that stays: with three tiles and a pivot of 0.5, lastQuad is 2 and
    // fixedQuad 1, so the tiles move by -_space, 0 and +_space.
    const float fixedQuad = static_cast<float>(lastQuad) * rectTransform()->pivot()[axis];
    for (int i = 0; i < mesh.count(); ++i) {
        mesh.vertices[i].position[axis] += (static_cast<float>(i / 4) - fixedQuad) * _space;
    }
}

void TextureMask::ModifyMesh(VertexList& mesh) {
    constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (!IsActive()) return;
    for (int i = 0; i < mesh.count(); ++i) mesh.vertices[i].uv1 = {kCorners[i % 4], 0, 0};
}

void EdgeShadow::Describe(Fields<EdgeShadow>& fields) {
    fields.Add("m_Offset", &EdgeShadow::m_Offset);
    fields.Add("m_Color", &EdgeShadow::m_Color);
}

void EdgeShadow::ModifyMesh(VertexList& mesh) {
    // The count is taken before the loop, since AddShadow appends vertices that would otherwise
    // get rims of their own without end.
    for (int offset = 0, count = mesh.count(); offset + 4 <= count; offset += 4) AddShadow(mesh, offset);
}

void EdgeShadow::AddShadow(VertexList& mesh, int offset) const {
    constexpr float m_factor = 0.7071f;
    // Corner n is rounded from direction n to direction n + 1.
    constexpr Vector2 kOutward[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

    const int first = mesh.count();
    for (int corner = 0; corner < 4; ++corner) {
        UIVertex vertex = mesh.vertices[offset + corner];
        const Vector2 center(vertex.position), from = kOutward[corner], to = kOutward[(corner + 1) % 4];
        vertex.color = m_Color;
        mesh.AddVertex(vertex);
        vertex.color = m_Color.WithAlpha(0);
        for (const Vector2 direction : {from, (from + to) * m_factor, to}) {
            vertex.position = {center + direction * m_Offset, 0};
            mesh.AddVertex(vertex);
        }

        // The next corner's first outer vertex lies in the same direction as this one's last, so
        // the side between them is an even strip. After corner 3, next wraps round to the first
        // group and closes the rim.
        const int group = first + 4 * corner, next = first + 4 * ((corner + 1) % 4);
        mesh.AddTriangle(group, group + 1, group + 2);
        mesh.AddTriangle(group, group + 2, group + 3);
        mesh.AddTriangle(group, group + 3, next + 1);
        mesh.AddTriangle(group, next + 1, next);
    }
}

}  // namespace Tavlo
