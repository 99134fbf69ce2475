/*
 * Collects the enabled virtual lights in a shared list and sends them to the shaders as one array.
 * Each light enters the list when enabled and leaves it when disabled, and entering also sees to
 * it that a manager exists. The manager's late update refills the array from the list and
 * publishes it with the counts and a keyword. The list holds plain pointers, so a light must leave
 * it before it is destroyed.
 */
#include "render/lighting/VirtualLights.h"

#include "engine/base/Service.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"
#include "engine/scene/ObjectStore.h"

namespace Qmr {

using namespace Morvex;

namespace {

constexpr int kSlots = 4;
// A light in use has an alpha of 1, so the -1 marks a free slot.
constexpr Vector4 kEmptySlot{0, 0, 0, -1};

// The rows of the array. A kind of light has a row of colour for each slot; in each later row a slot is a component.
constexpr int kPointRows = 0;
// Point lights take rows 0 to 7. Spot lights take 8 to 19: colours from 8, places from 12, cones
// from 16. That fills the 20 rows.
constexpr int kSpotRows = 8;
constexpr int kPlaceRows = 4;  // x, y, z and 1 / range squared
constexpr int kConeRows = 8;   // x, y and z toward a spot light, and the cosine of half its cone

struct VirtualLights {
    void Pack(const QmrVritualLight& light, int firstRow, int slot) {
        const float range = std::max(light.range, 0.00001f);
        QmrLightParamArray[firstRow + slot] = light.color.WithAlpha(1).ToVector();
        // For a point light in slot 2, the colour is row 2, and x, y, z and the inverse square go
        // to the third component of rows 4 to 7.
        SetColumn(firstRow + kPlaceRows, slot, {light.transform()->position(), 1 / (range * range)});
        if (light.type != QmrVritualLightType::SPOT) return;
        // Dividing by 360 instead of 180 halves the angle on its way to radians: a cone of 30
        // degrees gives the cosine of 15, about 0.966.
        SetColumn(firstRow + kConeRows, slot,
                  {-light.transform()->forward(), std::cos(light.spotAngle * Math::kPi / 360)});
    }

    void SetColumn(int firstRow, int slot, Vector4 values) {
        for (int row = 0; row < 4; ++row) QmrLightParamArray[firstRow + row][slot] = values[row];
    }

    Ref<QmrVirutalLightManager> instance;
    std::vector<const QmrVritualLight*> virutalLights;  // in the order of enabling
    std::array<Vector4, 20> QmrLightParamArray;
};

Ref<QmrVirutalLightManager> FindOrMakeManager() {
    for (const Ref<Object>& found : Service<ObjectStore>().FindAll(ObjectType::Of<QmrVirutalLightManager>())) {
        const auto manager = found.As<QmrVirutalLightManager>();
        // A manager on an inactive object would get no updates and publish nothing, so it is
        // passed over.
        if (manager->gameObject()->activeInHierarchy()) return manager;
    }
    return NewLastingObject("QmrVirutalLightManager")->AddComponent<QmrVirutalLightManager>();
}

}  // namespace

void QmrVritualLight::Describe(Fields<QmrVritualLight>& fields) {
    fields.Add("type", &QmrVritualLight::type);
    fields.Add("color", &QmrVritualLight::color);
    fields.Add("range", &QmrVritualLight::range);
    fields.Add("spotAngle", &QmrVritualLight::spotAngle);
}

void QmrVritualLight::OnEnable() { QmrVirutalLightManager::Add(*this); }
void QmrVritualLight::OnDisable() { QmrVirutalLightManager::Remove(*this); }

void QmrVirutalLightManager::Add(QmrVritualLight& light) {
    VirtualLights& state = Service<VirtualLights>();
    if (!state.instance) state.instance = FindOrMakeManager();
    state.virutalLights.push_back(&light);
}

void QmrVirutalLightManager::Remove(QmrVritualLight& light) {
    std::erase(Service<VirtualLights>().virutalLights, &light);
}

void QmrVirutalLightManager::OnLateUpdate() {
    VirtualLights& state = Service<VirtualLights>();
    // This resets the colour rows alone. The other rows of a free slot may hold an earlier light's
    // values.
    for (const int firstRow : {kPointRows, kSpotRows})
        std::fill_n(&state.QmrLightParamArray[firstRow], kSlots, kEmptySlot);
    int pointLightCount = 0, spotLightCount = 0;
    for (const QmrVritualLight* light : state.virutalLights) {
        const bool isSpot = light->type == QmrVritualLightType::SPOT;
        int& count = isSpot ? spotLightCount : pointLightCount;
        // The old count serves as the slot. A fifth light of a kind is skipped, and moves up when
        // an earlier one is disabled.
        if (count < kSlots) state.Pack(*light, isSpot ? kSpotRows : kPointRows, count++);
    }
    Shader::SetKeyword("QMR_VIRTUAL_LIGHT", !state.virutalLights.empty());
    Shader::globals().SetVector("QmrLightFlag", {pointLightCount, spotLightCount, 0, 0});
    Shader::globals().SetVectorArray("QmrLightParamArray", state.QmrLightParamArray);
}

}  // namespace Qmr
