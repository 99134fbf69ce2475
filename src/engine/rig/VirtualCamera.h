#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {

/// What a virtual camera asks of the real one.
struct CameraShot {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 40;
};

/// A viewpoint that the real camera may take. Of the enabled ones the highest priority wins, and among equals the one
/// enabled last. It stands where its object does unless it has a target to follow or look at.
class VirtualCamera : public Behaviour {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// The winner among those outside any group; none when none is enabled.
    static Ref<VirtualCamera> Leading();

    /// Works out the shot and moves the object there. The driver does so each frame for the cameras that it shows.
    virtual CameraShot Refresh();
    /// The camera that takes the shot: this one, or a group's choice.
    virtual Ref<VirtualCamera> LiveCamera() { return this; }

    int priority = 10;
    float fieldOfView = 40;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset;

protected:
    static Ref<VirtualCamera> Best(const std::vector<Ref<VirtualCamera>>& cameras);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Where it stands, seen from the followed target.
    virtual Vector3 OffsetFromTarget() const { return followOffset; }

    int64_t _enabledOrder = 0;
};

struct Orbit {
    static void Describe(Fields<Orbit>& fields);

    float height = 0;
    float radius = 0;
};

/// Circles its target on a surface that runs smoothly through three stacked orbits.
class OrbitCamera final : public VirtualCamera {
public:
    static void Describe(Fields<OrbitCamera>& fields);

    /// Top, middle and bottom.
    std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3}, {0.4f, 1.3f}}};
    /// The heading in degrees; at 0 the camera looks along the world's z axis.
    float xAxis = 0;
    /// From 0 on the bottom orbit to 1 on the top one.
    float yAxis = 0.5f;

private:
    Vector3 OffsetFromTarget() const override;
};

/// Competes as one camera, and shows the best of the enabled cameras on its children.
class CameraGroup final : public VirtualCamera {
public:
    /// In the children's order, inactive ones included.
    std::vector<Ref<VirtualCamera>> childCameras() const;

    CameraShot Refresh() override;
    Ref<VirtualCamera> LiveCamera() override;
};

}  // namespace Morvex
