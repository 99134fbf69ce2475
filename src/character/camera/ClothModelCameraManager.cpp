/*
 * Runs a set of orbit cameras of which one has the high priority. InitData must come first: it
 * gathers the cameras below the list root, resets each from the settings at the same index, and
 * chooses one. Zooming and tilting then act on the chosen camera. The tilt limits are a single
 * pair shared by all cameras and are recomputed on each reset or zoom.
 */
#include "character/camera/ClothModelCameraManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// Only the gap between these two matters within this class: the chosen camera gets the higher one
// and the rest the lower.
constexpr int kDrivingPriority = 1100;
constexpr int kWaitingPriority = 10;
// The middle radii that count as fully zoomed in and out when a camera is reset.
constexpr float kNearRadius = 3;
constexpr float kFarRadius = 12;

// The size is compared as a signed number, so -1, the value of m_curPart before a choice, is
// caught and throws.
template <class Item>
const Item& At(const std::vector<Item>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw Error("camera index {} is out of range", index);
    return list[index];
}

}  // namespace

void OrbitData::Describe(Fields<OrbitData>& fields) {
    fields.Add("m_Height", &OrbitData::m_Height);
    fields.Add("m_Radius", &OrbitData::m_Radius);
}

void CameraData::Describe(Fields<CameraData>& fields) {
    fields.Add("m_StartValue", &CameraData::m_StartValue);
    fields.Add("m_MinRadius", &CameraData::m_MinRadius);
    fields.Add("m_MaxRadius", &CameraData::m_MaxRadius);
    fields.Add("m_Orbits", &CameraData::m_Orbits);
}

void ClothModelCameraManager::Describe(Fields<ClothModelCameraManager>& fields) {
    fields.Add("m_player", &ClothModelCameraManager::m_player);
    fields.Add("m_mainCamera", &ClothModelCameraManager::m_mainCamera);
    fields.Add("m_ListRoot", &ClothModelCameraManager::m_ListRoot);
    fields.Add("m_CameraDataList", &ClothModelCameraManager::m_CameraDataList);
}

Ref<OrbitCamera> ClothModelCameraManager::CameraAt(int index) const { return At(m_virCameraList, index); }
const CameraData& ClothModelCameraManager::DataAt(int index) const { return At(m_CameraDataList, index); }

// Clearing m_curPart makes SetCurPart run in full even for the part that was chosen before. isInit
// has to be set before that call, which otherwise returns at once.
void ClothModelCameraManager::InitData(int part) {
    if (!m_ListRoot) return Log::Info("not listRoot ");
    Log::Info("have listRoot ");
    m_curPart = -1;
    m_virCameraList = m_ListRoot->GetComponentsInChildren<OrbitCamera>();
    isInit = true;
    Log::Info("{}", m_virCameraList.size());
    InitCameraList();
    SetCurPart(part);
}

// Needs settings for every camera found, as DataAt throws at the first index without any.
void ClothModelCameraManager::InitCameraList() {
    for (int i = 0; i < std::ssize(m_virCameraList); ++i) ReSetCamera(i);
}

void ClothModelCameraManager::ReSetCamera(int index) {
    OrbitCamera& camera = *CameraAt(index);
    const CameraData& data = DataAt(index);
    camera.yAxis = data.m_StartValue;
    for (size_t i = 0; i < camera.orbits.size(); ++i)
        camera.orbits[i] = {data.m_Orbits[i].m_Height, data.m_Orbits[i].m_Radius};
    // A middle radius of 7.5 lies halfway from 3 to 12, which gives limits of 0.65 and 0.3.
    SetAxisLimits(Math::InverseLerp(kNearRadius, kFarRadius, data.m_Orbits[kMiddle].m_Radius));
    camera.Refresh();
}

void ClothModelCameraManager::SetCurPart(int partIndex) {
    if (!isInit || partIndex == m_curPart) return;
    // Throws on a bad index before any priority changes. It also sets the shared limits for this
    // camera, after InitCameraList left those of the last one.
    ReSetCamera(partIndex);
    const Ref<OrbitCamera> chosen = CameraAt(partIndex);
    for (const Ref<OrbitCamera>& camera : m_virCameraList) {
        if (camera) camera->priority = camera == chosen ? kDrivingPriority : kWaitingPriority;
    }
    m_curPart = partIndex;
    chosen->gameObject()->SetActive(true);
}

void ClothModelCameraManager::SetRadius(float targetRadius) {
    OrbitCamera& camera = *CameraAt(m_curPart);
    const CameraData& data = DataAt(m_curPart);
    // All three orbits get the same radius, while their heights stay as they were.
    for (Orbit& orbit : camera.orbits) orbit.radius = targetRadius;
    // Zoom is measured here within the camera's own range, unlike in ReSetCamera. With a range of
    // 2 to 6, a radius of 3 is a zoom of 0.25 and gives limits of 0.625 and 0.325.
    UpdateAxisLimitValue(data, Math::InverseLerp(data.m_MinRadius, data.m_MaxRadius, targetRadius));
    camera.Refresh();
}

// The span between the limits grows from 0.25 at zoom 0 to 0.45 at zoom 1.
void ClothModelCameraManager::SetAxisLimits(float zoom) {
    m_topValue = Math::Lerp(0.6f, 0.7f, zoom);
    m_downValue = Math::Lerp(0.35f, 0.25f, zoom);
}

void ClothModelCameraManager::UpdateAxisLimitValue(const CameraData&, float lerp) {
    OrbitCamera& camera = *CameraAt(m_curPart);
    SetAxisLimits(lerp);
    // Narrower limits may leave the present tilt outside, so it is pulled back in.
    camera.yAxis = WithinLimits(camera.yAxis);
}

void ClothModelCameraManager::SetAxisY(float axis) {
    const Ref<OrbitCamera> camera = CameraAt(m_curPart);
    if (!camera) return;
    // At full zoom out, 0.6 tilted by 0.2 stops at 0.7.
    camera->yAxis = WithinLimits(camera->yAxis + axis);
    camera->Refresh();
}

}  // namespace Tavlo
