#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Frustum.h"

namespace Tavlo {

/// One blade of grass.
struct QmrOcTreeObj {
    void fitPosition() { position = mat[3]; }

    Morvex::Matrix4x4 mat;  // to the world
    Morvex::Vector3 position;
    float customData = 1;  // for the shader, to make blades differ
};

/// The blades that a query has found. It only ever grows, so a steady frame allocates nothing.
struct GatheredBlades {
    /// Makes room for that many more.
    void Reserve(size_t more);

    std::vector<Morvex::Matrix4x4> matrices;
    std::vector<float> customData;
    size_t count = 0;  // of the entries in use
};

struct QmrOcTreeNode {
    /// From a cell's centre toward those of its children.
    static constexpr std::array<glm::ivec3, 8> centerOffset = {
        {{-1, -1, -1}, {-1, -1, 1}, {1, -1, -1}, {1, -1, 1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, -1}, {1, 1, 1}}};

    /// Adds the blades of every node whose box meets the frustum, but for those that lie outside their own node's box.
    void GetInBounds(const Morvex::Frustum& planes, GatheredBlades& gathered) const;
    void fitPosition();
    void InitRandom();

    Morvex::Bounds bounds;
    std::array<std::unique_ptr<QmrOcTreeNode>, 8> childs;
    glm::ivec3 center;
    int size = 0;  // of the cell's edge
    std::vector<QmrOcTreeObj> objs;
};

/// A field of grass, sorted so that what a camera sees is found with a few box tests.
struct QmrOcTree {
    static constexpr int MIN_BLOCK_SIZW = 4;

    /// From the matrices of blades that are about one unit tall. Safe on any thread. Throws for a blade too far out.
    static QmrOcTree Build(std::span<const Morvex::Matrix4x4> blades);

    /// Adds to what `gathered` holds.
    void GetInBounds(const Morvex::Frustum& planes, GatheredBlades& gathered) const;
    void fitPosition();
    /// Gives every blade a new customData from 0.5 to 1.
    void InitRandom();

    std::unique_ptr<QmrOcTreeNode> root;
};

}  // namespace Tavlo
