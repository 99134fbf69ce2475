#pragma once

#include "engine/canvas/MeshEffect.h"

/// Effects on the quads of an image. Only the gradient and the texture mask stop when they are disabled.
namespace Tavlo {

/// Replaces the vertex colours by a blend from the first colour, at the top or the left, to the second.
class ImageGradiant final : public Morvex::MeshEffect {
public:
    static void Describe(Morvex::Fields<ImageGradiant>& fields);

    bool vertical() const { return _vertical; }
    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    void OnCreate() override;

    Morvex::Color _firstColor = Morvex::Colors::kWhite;
    Morvex::Color _secondColor = Morvex::Colors::kWhite;
    bool _vertical = true;
};

/// Slants the image about its pivot.
class ImageSloping final : public Morvex::MeshEffect {
public:
    static void Describe(Morvex::Fields<ImageSloping>& fields);

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    float _slopeAngle = 5;  // degrees
};

/// Moves the tiles of one row or column apart, keeping the pivot in place.
class ImageTileSpace final : public Morvex::MeshEffect {
public:
    static void Describe(Morvex::Fields<ImageTileSpace>& fields);

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    void OnCreate() override;

    float _space = 0;
    bool _vertical = false;
};

/// Gives each quad second texture coordinates from 0 to 1, for a shader that masks it.
class TextureMask final : public Morvex::MeshEffect {
public:
    void ModifyMesh(Morvex::VertexList& mesh) override;
};

/// Adds a rim around each quad that fades out, with rounded corners.
class EdgeShadow final : public Morvex::MeshEffect {
public:
    static void Describe(Morvex::Fields<EdgeShadow>& fields);

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    void AddShadow(Morvex::VertexList& mesh, int offset) const;

    float m_Offset = 6;  // the rim's width
    Morvex::Color m_Color{0, 0, 0, 0.1f};
};

}  // namespace Tavlo
