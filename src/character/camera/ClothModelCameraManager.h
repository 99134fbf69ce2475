#pragma once

#include <vector>

#include "engine/rig/VirtualCamera.h"

namespace Tavlo {

struct OrbitData {
    static void Describe(Morvex::Fields<OrbitData>& fields);

    float m_Height = 0;
    float m_Radius = 0;
};

/// How one orbit camera of the dressing room starts, and how far it zooms.
struct CameraData {
    static void Describe(Morvex::Fields<CameraData>& fields);

    float m_StartValue = 0;
    float m_MinRadius = 0;
    float m_MaxRadius = 0;
    /// Top, middle and bottom.
    std::array<OrbitData, 3> m_Orbits;
};

/// The dressing room's cameras, one for each body part: picks the one that drives, and zooms and tilts it. The farther
/// the camera, the more it may tilt. An index outside either list throws.
class ClothModelCameraManager final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ClothModelCameraManager>& fields);

    void InitData(int part);
    void InitCameraList();
    void SetListRoot(Morvex::Ref<Morvex::Transform> listRoot) { m_ListRoot = std::move(listRoot); }
    void ReSetCamera(int index);
    void SetCurPart(int partIndex);
    void Release() { m_player = nullptr; }

    float GetRadius() const { return CameraAt(m_curPart)->orbits[kMiddle].radius; }
    void SetRadius(float targetRadius);
    /// `lerp` is the zoom, from 0 at the nearest to 1 at the farthest.
    void UpdateAxisLimitValue(const CameraData& data, float lerp);
    float GetAxisY() const { return CameraAt(m_curPart)->yAxis; }
    /// Tilts by `axis`.
    void SetAxisY(float axis);

    Morvex::Ref<Morvex::Transform> m_player;
    Morvex::Ref<Morvex::Transform> m_mainCamera;
    Morvex::Ref<Morvex::Transform> m_ListRoot;
    int m_curPart = -1;
    float m_topValue = 0.35f;
    float m_downValue = 0.7f;
    std::vector<Morvex::Ref<Morvex::OrbitCamera>> m_virCameraList;
    bool isInit = false;
    std::vector<CameraData> m_CameraDataList;

private:
    static constexpr int kMiddle = 1;

    Morvex::Ref<Morvex::OrbitCamera> CameraAt(int index) const;
    const CameraData& DataAt(int index) const;
    void SetAxisLimits(float zoom);
    float WithinLimits(float axis) const { return std::max(std::min(axis, m_topValue), m_downValue); }
};

}  // namespace Tavlo
