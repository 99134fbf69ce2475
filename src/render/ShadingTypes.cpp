/*
 * Fills the engine's component table with the shading, lighting, reflection and screen classes,
 * each under a text name, and adds one importer for HDR data records. It keeps no state of its
 * own: the entries live in the table that the caller passes in and in the shared importer service.
 */
#include "render/ShadingTypes.h"

#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"
#include "render/lighting/DynamicShadowPartner.h"
#include "render/lighting/FixedShadowMaps.h"
#include "render/lighting/MainLight.h"
#include "render/lighting/PointLightShadow.h"
#include "render/lighting/QmrShadowMap.h"
#include "render/lighting/VirtualLights.h"
#include "render/reflections/MirrorReflection.h"
#include "render/reflections/Reflection.h"
#include "render/screen/Blurs.h"
#include "render/screen/Dissolver.h"
#include "render/screen/GodRayPostEffect.h"
#include "render/shading/BakedLighting.h"
#include "render/shading/Environment.h"
#include "render/shading/QmrHDRData.h"
#include "render/shading/ShaderCommonRes.h"
#include "render/shading/ShaderVariableManager.h"

namespace Tavlo {

using namespace Morvex;

// Nothing ties a string to the class beside it: renaming a class leaves its registered name as it
// was, and a new component needs a line of its own.
void RegisterShadingTypes(ComponentTypes& types) {
    // Two classes bear this name. Within this namespace the bare name would find the Tavlo one, so
    // the leading `::` is needed to reach the global one, and the prefix in the next string keeps
    // the two entries apart.
    types.Add<::ShaderVariableManager>("ShaderVariableManager");
    types.Add<Tavlo::ShaderVariableManager>("Tavlo.ShaderVariableManager");
    types.Add<ShaderGlobalVariablesSetter>("ShaderGlobalVariablesSetter");
    types.Add<ShaderCommonRes>("ShaderCommonRes");
    types.Add<DontDestorySelf>("DontDestorySelf");
    types.Add<ShaderLevelChangerTest>("ShaderLevelChangerTest");
    types.Add<GlobalEnvironment>("GlobalEnvironment");
    types.Add<SHDataHolder>("SHDataHolder");
    types.Add<UseSHDemo>("UseSHDemo");
    types.Add<ExponentialHeightFogCtrl>("ExponentialHeightFogCtrl");
    types.Add<Weather>("Weather");
    types.Add<LightMapViewer>("LightMapViewer");
    types.Add<LightProbeHelper>("LightProbeHelper");
    types.Add<LightMapSeter>("LightMapSeter");

    types.Add<QmrShadowMap>("QmrShadowMap");
    types.Add<ExponentialShadowmap>("ExponentialShadowmap");
    types.Add<ShadowmapCamera>("ShadowmapCamera");
    types.Add<DynamicShadowPartner>("DynamicShadowPartner");
    types.Add<QmrForwardBasePointLight>("QmrForwardBasePointLight");
    types.Add<QmrPointLightShadow>("QmrPointLightShadow");
    // The namespace is left out of the registered name here, unlike that of the second
    // ShaderVariableManager above.
    types.Add<Qmr::QmrVritualLight>("QmrVritualLight");
    types.Add<Qmr::QmrVirutalLightManager>("QmrVirutalLightManager");
    types.Add<BindLightToCamera>("BindLightToCamera");
    types.Add<QmrMainLightDir>("QmrMainLightDir");

    types.Add<Reflection>("Reflection");
    types.Add<ReflectionCurrent>("ReflectionCurrent");
    types.Add<MirrorReflection>("MirrorReflection");

    types.Add<Dissolver>("Dissolver");
    types.Add<GodRayPostEffect>("GodRayPostEffect");
    types.Add<GetBlurTexture>("GetBlurTexture");
    types.Add<SimpleBlur>("SimpleBlur");
    types.Add<CameraDepthModel>("CameraDepthModel");

    // This type is read as a record and not put on objects, so it goes to the importers, under a
    // file ending.
    Service<AssetImporters>().Add(".hdr.json", ImportRecord<Qmr::QmrHDRData>);
}

}  // namespace Tavlo
