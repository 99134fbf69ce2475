/*
 * Builds clip matrices in the OpenGL convention, with depth from -1 to 1, and takes planes out of
 * such a matrix to test boxes against them. Both halves rest on that convention. Oblique writes
 * the very row that Of reads for the near plane.
 */
#include "engine/graphics/Frustum.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Morvex {

Frustum Frustum::Of(const Matrix4x4& worldToClip) {
    const Matrix4x4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // Inside means -w <= x <= w, so w + x gives the left plane (side 0) and w - x the right
        // one (side 1); y and z follow alike.
        const Vector4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.f : 1.f);
        const float length = glm::length(Vector3(plane));
        // A plane without a direction becomes all zero, which rejects no box.
        frustum.planes[side] = length > 0 ? Plane{Vector3(plane) / length, plane.w / length} : Plane{{}, 0};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& plane : planes) {
        // The dot product is the box's reach along the normal: with normal (1, 0, 0) and extents
        // (2, 1, 1), a center at -3 is outside and one at -1 is not.
        if (plane.GetDistanceToPoint(bounds.center) < -glm::dot(glm::abs(plane.normal), bounds.extents)) return false;
    }
    return true;
}

Matrix4x4 Projection::Perspective(float fieldOfView, float aspect, float near, float far) {
    // The angle is vertical and in degrees: 90 with near at 1 gives a top of 1.
    const float top = near * std::tan(fieldOfView / 2 * Math::kDeg2Rad);
    return glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, near, far);
}

Matrix4x4 Projection::Ortho(float left, float right, float bottom, float top, float near, float far) {
    return glm::orthoRH_NO(left, right, bottom, top, near, far);
}

Matrix4x4 Projection::Oblique(Matrix4x4 projection, Vector4 clipPlane) {
    // Scaled so that the far plane still passes through the corner of the view that lies opposite the clip plane.
    const Vector4 corner = glm::inverse(projection) * Vector4(Math::Sign(clipPlane.x), Math::Sign(clipPlane.y), 1, 1);
    // The corner has clip z and w of 1, so z + w, the near plane's value there, has to be 2.
    const Vector4 scaled = clipPlane * (2 / glm::dot(clipPlane, corner));
    // Row 2 becomes the scaled plane less row 3, so that their sum is the plane itself.
    for (int column = 0; column < 4; ++column) projection[column][2] = scaled[column] - projection[column][3];
    return projection;
}

}  // namespace Morvex
