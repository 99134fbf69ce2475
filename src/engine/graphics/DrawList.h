#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace Morvex {

class Camera;
class Material;
class Mesh;
class PropertySheet;
class Renderer;

/// One sub-mesh drawn with one material. It owns nothing: what it points to must last until it has been drawn.
struct DrawCall {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    Matrix4x4 matrix;
    int subMesh = 0;
    int pass = -1;  // -1 is every pass
    /// Go before the material's values, the first before the second.
    const PropertySheet* properties = nullptr;
    const PropertySheet* moreProperties = nullptr;
    /// For a mesh with bone weights: from its vertices to the space that `matrix` starts from, for each bone.
    std::span<const Matrix4x4> bones;
    /// One copy is drawn for each, in place of `matrix`.
    std::span<const Matrix4x4> instances;
    /// Gives the light map and the light probes.
    const Renderer* renderer = nullptr;
    int layer = 0;  // decides which lights reach it
    bool receiveShadows = true;
};

/// Opaque queues are drawn before the others. Within each half the order is sorting layer, sorting order, queue,
/// distance (opaque near to far, the others far to near) and last the order of adding.
struct DrawOrder {
    int sortingLayerID = 0;
    int sortingOrder = 0;
    Vector3 position;
    int queue = -1;  // -1 is the material's
};

/// What one camera is about to draw.
class DrawList {
public:
    struct Item {
        DrawCall call;
        int sortingLayer, sortingOrder, queue;
        float distance;
    };

    Camera& camera() const { return *_camera; }
    /// A call without mesh or material is dropped.
    void Add(const DrawCall& call, const DrawOrder& order);

    /// For the camera.
    void Begin(Camera& camera);
    std::span<const Item* const> Sort();

private:
    Camera* _camera = nullptr;
    Matrix4x4 _view;
    bool _orthographic = false;
    std::vector<Item> _items;
    std::vector<const Item*> _sorted;
};

}  // namespace Morvex
