// The receiving side of the host's shadow maps. Each function gives 1 for full light.

#include "morvex.glsl"

#ifdef FRAGMENT

uniform mat4 _QmrShadowMap_VP;
uniform float QmrSMTextureSizeInv;
uniform float esmNormalBias;
uniform float esm_ctrl;
uniform int shadowType;
uniform sampler2D smTex;
uniform sampler2D esmTex;

const int kExponentialShadow = 2;
const float kDepthSlack = 0.002;

// Texture coordinates and depth. False outside the map.
bool ProjectOntoMap(mat4 worldToClip, vec3 position, out vec3 point) {
    vec4 clip = worldToClip * vec4(position, 1.0);
    point = clip.xyz / clip.w * 0.5 + 0.5;
    return clip.w > 0.0 && all(lessThan(abs(point - 0.5), vec3(0.5)));
}

vec4 FourDepths(sampler2D map, vec2 uv, vec2 spread) {
    return vec4(textureLod(map, uv - spread, 0.0).r, textureLod(map, uv + spread, 0.0).r,
                textureLod(map, uv + vec2(spread.x, -spread.y), 0.0).r,
                textureLod(map, uv + vec2(-spread.x, spread.y), 0.0).r);
}

float Mean(vec4 samples) { return dot(samples, vec4(0.25)); }
float HardShadow(vec3 point) { return step(point.z - kDepthSlack, textureLod(smTex, point.xy, 0.0).r); }

float ExponentialShadow(sampler2D map, vec3 point) {
    vec4 casters = FourDepths(map, point.xy, vec2(QmrSMTextureSizeInv));
    return Mean(exp(20.0 * max(esm_ctrl, 1.0) * min(casters + kDepthSlack - point.z, 0.0)));
}

// For a map of distances, with the texel size and the light left in the shadow as `params`.
float DistanceShadow(sampler2D map, vec2 uv, float away, vec4 bias, vec3 params) {
    return mix(params.z, 1.0, Mean(step(away - bias, FourDepths(map, uv, params.xy * 0.5))));
}

#endif
