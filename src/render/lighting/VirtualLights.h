#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Qmr {

enum class QmrVritualLightType { POINT, SPOT };

/// A light that only the scene's shaders know of. It counts while it is enabled.
class QmrVritualLight final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<QmrVritualLight>& fields);

    QmrVritualLightType type = QmrVritualLightType::POINT;
    Morvex::Color color{2, 2, 2};
    float range = 1;
    float spotAngle = 30;  // the whole cone

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Packs the first four point and the first four spot lights into one global array after each frame's updates. The
/// first light makes one if the scenes have none.
class QmrVirutalLightManager final : public Morvex::Behaviour {
public:
    static void Add(QmrVritualLight& light);
    static void Remove(QmrVritualLight& light);

private:
    void OnLateUpdate() override;
};

}  // namespace Qmr
