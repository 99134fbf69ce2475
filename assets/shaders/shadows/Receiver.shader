@shader ESM/DeferredShading
@keywords ESMO

// Shows the shadows of ExponentialShadowmap and ShadowmapCamera. There is no deferred pipeline: put it on materials.

#include "surface.glsl"
#include "lighting.glsl"
#include "shadowmaps.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
uniform sampler2D vsmTex;

float VarianceShadow(vec3 point) {
    vec2 moments = textureLod(vsmTex, point.xy, 0.0).rg;
    float variance = max(moments.y - moments.x * moments.x, 1e-6), behind = max(point.z - kDepthSlack - moments.x, 0.0);
    return variance / (variance + behind * behind);
}

float Shadow(vec3 point) {
#ifdef ESMO
    return ExponentialShadow(smTex, point);
#else
    switch (shadowType) {
        case 1: return Mean(step(point.z - kDepthSlack, FourDepths(smTex, point.xy, vec2(QmrSMTextureSizeInv * 0.5))));
        case 2: return ExponentialShadow(esmTex, point);
        case 3: return VarianceShadow(point);
        case 4: return min(ExponentialShadow(esmTex, point), VarianceShadow(point));
    }
    return HardShadow(point);
#endif
}

void main() {
    vec4 albedo = Albedo();
    vec3 normal = Normal(), point;
    float lit = ProjectOntoMap(_QmrShadowMap_VP, v_position + normal * esmNormalBias, point) ? Shadow(point) : 1.0;
    vec3 light = BakedLight(normal, v_uv1) + MainLight(normal) * lit + ExtraLights(v_position, normal);
    o_color = vec4(ApplyFog(albedo.rgb * light, v_position), albedo.a);
}
