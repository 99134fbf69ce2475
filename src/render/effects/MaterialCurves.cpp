/*
 * Writes animation curves into the material of the renderer beside the component, as a function of
 * the seconds since it was enabled. The base class obtains the material, keeps the clock and calls
 * the virtual Write each update; the two controllers differ only in how they turn time into
 * property values. One picks from a fixed table of shader properties with up to four curves each,
 * the other drives float properties by name.
 */
#include "render/effects/MaterialCurves.h"

#include "engine/base/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

enum class EffectPropertyType { Float, Color, Vector, TextureTilingOffset };

struct EffectPropertyInfo {
    PropertyId propertyName;
    EffectPropertyType propertyType;
};

// Indexed by the value of EffectPropertyEnum, so the rows must keep the order of its members:
// DissolveFactor is 5 and finds the sixth row. A new member needs a row at the same place.
constexpr EffectPropertyInfo EffectPropertyEnum2Info[] = {
    {"_TintColor", EffectPropertyType::Color},
    {"_MainTex", EffectPropertyType::TextureTilingOffset},
    {"_SecTex", EffectPropertyType::TextureTilingOffset},
    {"_MaskTilingInfo", EffectPropertyType::Vector},
    {"_DissolveTilingInfo", EffectPropertyType::Vector},
    {"_DissolveFactor", EffectPropertyType::Float},
    {"_DistortTilingInfo", EffectPropertyType::Vector},
    {"_DistortStrength", EffectPropertyType::Float},
    {"_VertexNoiseTilingInfo", EffectPropertyType::Vector},
    {"_VertexNoiseStrength", EffectPropertyType::Float},
};

const EffectPropertyInfo& InfoOf(EffectPropertyEnum property) {
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(property);
    if (index >= std::size(EffectPropertyEnum2Info))
        throw Error("There is no effectProperty {}", static_cast<int>(property));
    return EffectPropertyEnum2Info[index];
}

}  // namespace

void MaterialCurveBase::OnEnable() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // The shared material is tested first, so a renderer without one is not asked for its own.
    // Writing into its own material leaves other renderers that share the original unchanged.
    mat = renderer && renderer->sharedMaterial() ? renderer->material() : nullptr;
    startTime = Time::time();
}

void MaterialCurveBase::OnUpdate() {
    if (mat) Write(*mat, Time::time() - startTime);
}

// A renderer takes its own material with it only when nothing else refers to that.
void MaterialCurveBase::OnDisable() { mat = nullptr; }

void EffectPropertyCurveData::Describe(Fields<EffectPropertyCurveData>& fields) {
    fields.Add("inUse", &EffectPropertyCurveData::inUse);
    fields.Add("effectProperty", &EffectPropertyCurveData::effectProperty);
    fields.Add("xCurve", &EffectPropertyCurveData::xCurve);
    fields.Add("yCurve", &EffectPropertyCurveData::yCurve);
    fields.Add("zCurve", &EffectPropertyCurveData::zCurve);
    fields.Add("wCurve", &EffectPropertyCurveData::wCurve);
}

void EffectMatCurveController::Describe(Fields<EffectMatCurveController>& fields) {
    fields.Add("curveDatas", &EffectMatCurveController::curveDatas);
}

void EffectMatCurveController::OnFieldsSet() {
    // The result is dropped: the call is made for its exception, so that an unknown property is
    // reported when the fields are set and not during an update.
    for (const EffectPropertyCurveData& data : curveDatas) InfoOf(data.effectProperty);
}

void EffectMatCurveController::Write(Material& material, float time) const {
    for (const EffectPropertyCurveData& data : curveDatas) {
        if (!data.inUse) continue;
        const auto [property, type] = InfoOf(data.effectProperty);
        // All four curves are evaluated whatever the type, though a float uses x alone.
        const Vector4 value(data.xCurve.Evaluate(time), data.yCurve.Evaluate(time), data.zCurve.Evaluate(time),
                            data.wCurve.Evaluate(time));
        switch (type) {
            case EffectPropertyType::Float: material.SetFloat(property, value.x); break;
            // Brings the curves' 0 to 255 down to 0 to 1, alpha included: 127.5 becomes 0.5.
            case EffectPropertyType::Color: material.SetColor(property, Color(value / 255.f)); break;
            case EffectPropertyType::Vector: material.SetVector(property, value); break;
            case EffectPropertyType::TextureTilingOffset:
                // The first two curves give the tiling and the last two the offset.
                material.SetTextureScale(property, {value.x, value.y});
                material.SetTextureOffset(property, {value.z, value.w});
        }
    }
}

void CurveItem::Describe(Fields<CurveItem>& fields) {
    fields.Add("delayTime", &CurveItem::delayTime);
    fields.Add("time", &CurveItem::time);
    fields.Add("propertyName", &CurveItem::propertyName);
    fields.Add("curve", &CurveItem::curve);
}

void MatCurveController::Describe(Fields<MatCurveController>& fields) {
    fields.Add("curveItems", &MatCurveController::curveItems);
}

void MatCurveController::Write(Material& material, float time) const {
    for (const CurveItem& item : curveItems) {
        const float elapsed = time - item.delayTime;
        // With a delay of 1 and a time of 2, the curve is read at 0.5 after 2 seconds and at 1
        // from 3 seconds on, where the end value goes on being written. Until the delay is over
        // the property keeps the value the material has.
        if (elapsed > 0) material.SetFloat(item.propertyName, item.curve.Evaluate(Math::Clamp01(elapsed / item.time)));
    }
}

}  // namespace Tavlo
