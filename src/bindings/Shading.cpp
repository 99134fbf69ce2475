#include "bindings/PropertyIdConverter.h"
#include "render/lighting/DynamicShadowPartner.h"
#include "render/lighting/QmrShadowMap.h"
#include "render/reflections/Reflection.h"
#include "render/screen/Blurs.h"
#include "render/shading/ShaderHelper.h"

namespace Tavlo {
namespace {

void BindShadows(const Modules& modules) {
    using Ids = QmrShadowMap::Ids;
    modules.globals.Class<QmrShadowMap, Behaviour>("QmrShadowMap")
        .Field("textureSize", &QmrShadowMap::textureSize)
        .Field("layerMark", &QmrShadowMap::layerMark)
        .Field("target", &QmrShadowMap::target)
        .Field("fellowDistance", &QmrShadowMap::fellowDistance)
        .Field("rt", &QmrShadowMap::rt)
        .Field("shader", &QmrShadowMap::shader)
        .Field("qmrShadowBias", &QmrShadowMap::qmrShadowBias)
        .Field("shadowStrong", &QmrShadowMap::shadowStrong)
        .Field("shadowEnable", &QmrShadowMap::shadowEnable)
        .Field("YOffset", &QmrShadowMap::YOffset)
        .Field("orthographicSize", &QmrShadowMap::orthographicSize)
        .Field("eShadowmapCasterShader", &QmrShadowMap::eShadowmapCasterShader)
        .Field("shadowmapCasterShader", &QmrShadowMap::shadowmapCasterShader)
        .Field("shadowType", &QmrShadowMap::shadowType)
        .Field("esmCtrl", &QmrShadowMap::esmCtrl)
        .Field("roleLightCtrl", &QmrShadowMap::roleLightCtrl)
        .Field("roleSHSaturation", &QmrShadowMap::roleSHSaturation)
        .StaticField("_QmrShadowMapParams", &Ids::_QmrShadowMapParams)
        .StaticField("_QmrShadowMapFatClipPlaneInv", &Ids::_QmrShadowMapFatClipPlaneInv)
        .StaticField("_QmrShadowBais", &Ids::_QmrShadowBais)
        .StaticField("_QmrShadowStrong", &Ids::_QmrShadowStrong)
        .StaticField("_QmrShadowMapTexture", &Ids::_QmrShadowMapTexture)
        .StaticField("_QmrShadowMap_V", &Ids::_QmrShadowMap_V)
        .StaticField("_QmrShadowMap_VP", &Ids::_QmrShadowMap_VP)
        .Method("UpdateShadowMap", &QmrShadowMap::UpdateShadowMap)
        .Method("OnPreRenderToCamera", &QmrShadowMap::OnPreRenderToCamera)
        .Method("OnPostRenderToCamera", &QmrShadowMap::OnPostRenderToCamera);

    modules.tavlo.Class<DynamicShadowPartner, Behaviour>("DynamicShadowPartner")
        .Field("baseTransform", &DynamicShadowPartner::baseTransform)
        .Field("lightDirection", &DynamicShadowPartner::lightDirection)
        .Field("shadowColor", &DynamicShadowPartner::shadowColor);
}

}  // namespace

void BindShading(const Modules& modules) {
    using BlendMode = ShaderHelper::BlendMode;
    modules.globals.Table("ShaderHelper")
        .StaticField("SupportChangeBlendModeShaders", &ShaderHelper::SupportChangeBlendModeShaders)
        .StaticProperty("OutlineMat", &ShaderHelper::OutlineMat)
        .Static("CheckShaderSupportBlendMode", &ShaderHelper::CheckShaderSupportBlendMode)
        .Static("ChangeBlendMode", &ShaderHelper::ChangeBlendMode, Defaults(0))
        .Static("SetOutline", &ShaderHelper::SetOutline);
    modules.globals.Sub("ShaderHelper")
        .Enum<BlendMode>("BlendMode", {{"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}},
                         Lua::Module::Accepts::AnyNumber);

    BindShadows(modules);

    modules.globals.Class<Reflection, Behaviour>("Reflection")
        .Field("textureSise", &Reflection::textureSise)
        .Field("targetCamera", &Reflection::targetCamera)
        .Field("reflectionCamera", &Reflection::reflectionCamera)
        .Field("rt", &Reflection::rt)
        .Field("cullMark", &Reflection::cullMark)
        .StaticField("enableRef", &Reflection::Shared::enableRef);

    modules.tavlo.Class<SimpleBlur, Behaviour>("SimpleBlur")
        .Property("count", &SimpleBlur::count, &SimpleBlur::SetCount)
        .Property("downSample", &SimpleBlur::downSample, &SimpleBlur::SetDownSample);
}

}  // namespace Tavlo
