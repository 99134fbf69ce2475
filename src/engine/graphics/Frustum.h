#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace Morvex {

/// The space that a camera sees, as six planes that face inward: left, right, bottom, top, near and far.
struct Frustum {
    static Frustum Of(const Matrix4x4& worldToClip);

    /// Errs toward true near the corners.
    bool Intersects(const Bounds& bounds) const;

    std::array<Plane, 6> planes;
};

/// Matrices from a camera's space, which looks down -z, to clip space. They go to shaders as they are.
namespace Projection {

Matrix4x4 Perspective(float fieldOfView, float aspect, float near, float far);
Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
/// `projection` with its near plane moved onto `clipPlane`, which is given in the camera's space.
Matrix4x4 Oblique(Matrix4x4 projection, Vector4 clipPlane);

}  // namespace Projection
}  // namespace Morvex
