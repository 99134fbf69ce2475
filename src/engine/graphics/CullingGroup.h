#pragma once

#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace Morvex {

class Camera;
class Transform;

struct BoundingSphere {
    Vector3 position;
    float radius = 0;
};

struct CullingGroupEvent {
    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }

    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    int currentDistance = 0;
    int previousDistance = 0;
};

/// Tells, once a frame, which spheres came into a camera's view, left it or changed their distance band. The band is
/// the index of the first distance that the sphere's surface lies within, or their number beyond the last. A new
/// sphere starts invisible in band 0. Without a camera nothing changes.
class CullingGroup {
public:
    CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    ~CullingGroup();

    /// The array stays the caller's, who may write to it at any time. The count becomes its size.
    void SetBoundingSpheres(std::span<BoundingSphere> spheres);
    void SetBoundingSphereCount(int count);
    /// Moves the last sphere, with its state, to `index`, and lowers the count.
    void EraseSwapBack(int index);
    /// Ascending.
    void SetBoundingDistances(std::span<const float> distances);
    /// Without one, every sphere is in band 0.
    void SetDistanceReferencePoint(const Ref<Transform>& reference);
    void SetTargetCamera(const Ref<Camera>& camera);
    const Ref<Camera>& targetCamera() const { return _camera; }

    /// As last reported. Both throw for an index out of range.
    bool IsVisible(int index) const;
    int GetDistance(int index) const;

    /// The pass that FramePhase::Culling runs.
    void Cull();

    bool enabled = true;
    /// May add and erase spheres, or destroy the group.
    Callback<void(const CullingGroupEvent&)> onStateChanged;

private:
    void CheckIndex(int index) const;
    void Measure();

    std::span<BoundingSphere> _spheres;
    std::vector<uint8_t> _reported;  // for each sphere: the band, and the top bit for visible
    std::vector<uint8_t> _measured;
    std::vector<float> _distances;
    Ref<Camera> _camera;
    Ref<Transform> _reference;
    size_t _cursor = 0;  // of the reporting, which erasing may move back
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Subscription _eachFrame;
};

}  // namespace Morvex
