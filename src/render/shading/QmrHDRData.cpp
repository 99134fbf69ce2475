/*
 * Lists the fields of an environment and of its brush strokes for the engine, and copies one
 * environment into another through that same list. A member that Describe leaves out is therefore
 * also left out of CopyFrom.
 */
#include "render/shading/QmrHDRData.h"

#include "engine/scene/Fields.h"

namespace Qmr {

using namespace Morvex;

void QmrHDRElement::Describe(Fields<QmrHDRElement>& fields) {
    fields.Add("direct", &QmrHDRElement::direct);
    fields.Add("uv", &QmrHDRElement::uv);
    fields.Add("scale", &QmrHDRElement::scale);
    fields.Add("rotation", &QmrHDRElement::rotation);
    fields.Add("brushIndex", &QmrHDRElement::brushIndex);
    fields.Add("instanceId", &QmrHDRElement::instanceId);
    fields.Add("color", &QmrHDRElement::color);
}

void QmrHDRData::Describe(Fields<QmrHDRData>& fields) {
    fields.Add("elements", &QmrHDRData::elements);
    fields.Add("topColor", &QmrHDRData::topColor);
    fields.Add("midColor", &QmrHDRData::midColor);
    fields.Add("buttomColor", &QmrHDRData::buttomColor);
    fields.Add("defaultColor", &QmrHDRData::defaultColor);
    fields.Add("brightness", &QmrHDRData::brightness);
    fields.Add("saturation", &QmrHDRData::saturation);
    fields.Add("contrast", &QmrHDRData::contrast);
    fields.Add("rotation", &QmrHDRData::rotation);
    fields.Add("skyBox", &QmrHDRData::skyBox);
}

// The callback chooses what each object reference becomes in the copy. It returns the reference it
// was given, so both environments end up with the same skyBox.
void QmrHDRData::CopyFrom(const QmrHDRData& data) {
    FieldsOf<QmrHDRData>().Copy(this, &data, [](const Ref<Object>& original) { return original; });
}

}  // namespace Qmr
