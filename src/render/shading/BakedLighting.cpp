/*
 * Copies baked-lighting data from the engine into described fields and writes nothing back.
 * LightMapViewer reads its mesh renderer once, at the start, while LightProbeHelper reads the
 * current render settings each time it is enabled.
 */
#include "render/shading/BakedLighting.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void LightMapViewer::Describe(Fields<LightMapViewer>& fields) {
    fields.Add("_lightMapIndex", &LightMapViewer::_lightMapIndex);
    fields.Add("_lightMaplightmapScaleOffset", &LightMapViewer::_lightMaplightmapScaleOffset);
}

void LightMapViewer::OnStart() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // Without a mesh renderer the fields keep the values they had.
    if (!renderer) return;
    _lightMapIndex = renderer->lightmapIndex;
    _lightMaplightmapScaleOffset = renderer->lightmapScaleOffset;
}

void LightProbeHelper::Describe(Fields<LightProbeHelper>& fields) {
    fields.Add("bakedProbes", &LightProbeHelper::bakedProbes);
    fields.Add("scales", &LightProbeHelper::scales);
}

void LightProbeHelper::OnEnable() {
    const LightProbes& probes = RenderSettings::current().lightProbes;
    // The earlier copy of the probes and their scales stays in place.
    if (probes.isEmpty()) return Log::Error("The light-map settings of the scene have no lightProbes");
    bakedProbes = probes.bakedProbes;
    // One scale of 1 for each probe keeps both lists the same length, and replaces any scales set
    // before.
    scales.assign(bakedProbes.size(), 1);
}

}  // namespace Tavlo
