#pragma once

#include "engine/graphics/Cubemap.h"
#include "engine/scene/Component.h"

namespace Qmr {

/// One brush stroke of an environment, placed by direction.
struct QmrHDRElement {
    static void Describe(Morvex::Fields<QmrHDRElement>& fields);
    void CopyFrom(const QmrHDRElement& v) { *this = v; }

    Morvex::Vector3 direct;
    Morvex::Vector2 uv;
    Morvex::Vector3 scale{1, 1, 1};
    float rotation = 0;
    int brushIndex = -1;
    int instanceId = 0;
    Morvex::Color color = Morvex::Colors::kWhite;
};

/// An authored high-dynamic-range environment, stored as "<name>.hdr.json".
class QmrHDRData final : public Morvex::Asset {
public:
    static void Describe(Morvex::Fields<QmrHDRData>& fields);
    /// The sky box is shared, not duplicated.
    void CopyFrom(const QmrHDRData& data);

    std::vector<QmrHDRElement> elements;
    Morvex::Color topColor = Morvex::Colors::kWhite;
    Morvex::Color midColor = Morvex::Colors::kWhite;
    Morvex::Color buttomColor = Morvex::Colors::kWhite;
    Morvex::Color defaultColor = Morvex::Colors::kBlack;
    float brightness = 1;
    float saturation = 1;
    float contrast = 1;
    float rotation = 0;
    Morvex::Ref<Morvex::Cubemap> skyBox;
};

}  // namespace Qmr
