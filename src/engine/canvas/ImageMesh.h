#pragma once

#include "engine/canvas/Image.h"

/// The meshes of the kinds of image.
namespace Morvex::ImageMesh {

/// A picture and where it goes.
struct Picture {
    Rect area;
    Color32 color;
    Rect uv{0, 0, 1, 1};
    Vector2 size;    // its own, in units of the canvas
    Vector4 border;  // left, bottom, right, top, in the same units
};

/// The largest rectangle of the proportions of `size` inside `area`, drawn toward `pivot`.
Rect FitAspect(const Rect& area, Vector2 size, Vector2 pivot);

/// Both keep the borders at their size, or shrink them evenly where the area is too small for them. Tiles start at the
/// bottom left and run row by row.
void AddSliced(VertexList& mesh, const Picture& picture, bool fillCenter);
void AddTiled(VertexList& mesh, const Picture& picture, bool fillCenter);
void AddFilled(VertexList& mesh, const Picture& picture, Image::FillMethod method, int origin, bool clockwise,
               float amount);

}  // namespace Morvex::ImageMesh
