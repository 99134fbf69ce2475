/*
 * Sorts blades into an octree and collects those whose nodes a frustum touches. Build sizes the
 * root cell around the origin, then sends each blade down to a cell of the smallest size, widening
 * the box of every node it passes. A parent's box therefore covers those of its children, and a
 * query can drop a whole branch after one failed test. An empty field has no root, and the tree's
 * methods then do nothing.
 */
#include "render/ground/QmrOcTree.h"

#include "engine/base/Error.h"
#include "engine/base/Random.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// Cell sizes are 4 times a power of two up to this limit, so the halves and quarters taken on the
// way down are whole numbers.
constexpr int kLargestCell = 1 << 20;

/// Holds the blade however it bends, so that none vanishes at the edge of the screen.
Bounds ReachOf(const Matrix4x4& blade) { return {Vector3(blade[3]), Vector3(glm::length(Vector3(blade[1])))}; }

void Insert(QmrOcTreeNode& node, const Matrix4x4& blade) {
    const Bounds reach = ReachOf(blade);
    node.bounds.Encapsulate(reach);
    if (node.size <= QmrOcTree::MIN_BLOCK_SIZW) return node.objs.push_back({blade, reach.center});

    // A blade exactly on a dividing plane counts as above it. The bits are y, x, z from high to
    // low, matching the order of centerOffset. In a cell of size 16 centred on zero, a blade above
    // in x only gets index 2, offset (1, -1, -1), and so a child of size 8 centred on (4, -4, -4).
    const glm::bvec3 above = glm::greaterThanEqual(reach.center, Vector3(node.center));
    const int index = above.y << 2 | above.x << 1 | above.z;
    std::unique_ptr<QmrOcTreeNode>& child = node.childs[index];
    if (!child) {
        child = std::make_unique<QmrOcTreeNode>();
        // Begins with the blade's own reach, so the box takes in nothing that a default box might
        // cover.
        child->bounds = reach;
        child->center = node.center + QmrOcTreeNode::centerOffset[index] * (node.size / 4);
        child->size = node.size / 2;
    }
    Insert(*child, blade);
}

template <class Visit>
void ForEachBlade(QmrOcTreeNode& node, const Visit& visit) {
    for (QmrOcTreeObj& blade : node.objs) visit(blade);
    for (const auto& child : node.childs) {
        if (child) ForEachBlade(*child, visit);
    }
}

}  // namespace

void GatheredBlades::Reserve(size_t more) {
    if (count + more <= matrices.size()) return;
    // Doubling keeps regrowth rare. With 100 in use, 20 more wanted and room for 110, the new size
    // is 220.
    matrices.resize(2 * count + more);
    customData.resize(matrices.size());
}

void QmrOcTreeNode::GetInBounds(const Frustum& planes, GatheredBlades& gathered) const {
    if (!planes.Intersects(bounds)) return;

    gathered.Reserve(objs.size());
    const Vector3 min = bounds.min(), max = bounds.max();
    size_t count = gathered.count;
    for (const auto& [mat, at, customData] : objs) {
        // Tests the blade's stored position, which fitPosition may have changed since the box was
        // made.
        if (at.x < min.x || at.x > max.x || at.y < min.y || at.y > max.y || at.z < min.z || at.z > max.z) continue;
        gathered.matrices[count] = mat;
        gathered.customData[count++] = customData;
    }
    gathered.count = count;

    for (const auto& child : childs) {
        if (child) child->GetInBounds(planes, gathered);
    }
}

void QmrOcTreeNode::fitPosition() {
    ForEachBlade(*this, [](QmrOcTreeObj& blade) { blade.fitPosition(); });
}

void QmrOcTreeNode::InitRandom() {
    ForEachBlade(*this, [](QmrOcTreeObj& blade) { blade.customData = Random::Range(0.5f, 1.f); });
}

QmrOcTree QmrOcTree::Build(std::span<const Matrix4x4> blades) {
    if (blades.empty()) return {};
    QmrOcTree tree{std::make_unique<QmrOcTreeNode>()};
    QmrOcTreeNode& root = *tree.root;
    root.bounds = ReachOf(blades.front());
    root.size = MIN_BLOCK_SIZW;
    // Finds the smallest root that holds all blades. A blade 9 units out takes the size from 4
    // through 8 and 16 to 32, whose half is the first to reach 9.
    for (const Matrix4x4& blade : blades) {
        const float distance = glm::length(Vector3(blade[3]));
        // Written as a negated comparison so that a NaN distance is refused as well.
        if (!(distance <= kLargestCell / 2)) throw Error("a blade lies {} units from the origin", distance);
        while (distance > root.size / 2) root.size *= 2;
    }
    for (const Matrix4x4& blade : blades) Insert(root, blade);
    return tree;
}

void QmrOcTree::GetInBounds(const Frustum& planes, GatheredBlades& gathered) const {
    if (root) root->GetInBounds(planes, gathered);
}

void QmrOcTree::fitPosition() {
    if (root) root->fitPosition();
}

void QmrOcTree::InitRandom() {
    if (root) root->InitRandom();
}

}  // namespace Tavlo
