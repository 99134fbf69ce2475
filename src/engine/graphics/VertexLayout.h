#pragma once

namespace Morvex {

/// The attribute locations that assets/shaders/include/morvex.glsl declares.
enum VertexAttribute : unsigned {
    kPositionAttribute,
    kNormalAttribute,
    kTangentAttribute,
    kColorAttribute,
    kFirstUvAttribute,
    kBoneIndexAttribute = 8,
    kBoneWeightAttribute,
    kFirstInstanceAttribute,
};

}  // namespace Morvex
