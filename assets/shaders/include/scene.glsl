// The light, shadow, weather and fog that the host's components publish, for every shader of a scene.

#include "lighting.glsl"
#include "shadowmaps.glsl"

@keywords QMR_MAIN_POINT_LIGHT QMR_VIRTUAL_LIGHT UE4_HEIGHT_FOG _FLARE

uniform float g_time;

#ifdef FRAGMENT

uniform int qmrShadowEnable;
uniform float _QmrShadowStrong;  // the light that is left in a shadow
uniform vec4 _QmrShadowMapParams;
uniform vec4 _QmrShadowBais;

// How much of the main light gets past the characters.
float CharacterShadow(vec3 position, vec3 normal) {
    vec3 point;
    if (qmrShadowEnable == 0 || morvex_ReceiveShadows < 0.5) return 1.0;
    if (!ProjectOntoMap(_QmrShadowMap_VP, position + normal * esmNormalBias, point)) return 1.0;
    float lit = shadowType == kExponentialShadow ? ExponentialShadow(esmTex, point) : HardShadow(point);
    vec2 fromBorder = 0.5 - abs(point.xy - 0.5);
    return mix(1.0, mix(_QmrShadowStrong, 1.0, lit), Saturate(min(fromBorder.x, fromBorder.y) * 16.0));
}

uniform float _QmrShadowMapFatClipPlaneInv;
uniform sampler2D _QmrShadowMapTexture;

// The same for the engine's point lights, when the shadow map sits on one.
float CharacterPointShadow(vec3 position) {
    vec3 point;
    if (_QmrShadowMapFatClipPlaneInv * _QmrShadowMapParams.w * morvex_ReceiveShadows == 0.0) return 1.0;
    if (!ProjectOntoMap(_QmrShadowMap_VP, position, point)) return 1.0;
    return DistanceShadow(_QmrShadowMapTexture, point.xy, point.z, _QmrShadowBais, _QmrShadowMapParams.xyz);
}

const vec4 kAllAround = vec4(0.0, 0.0, 0.0, -2.0);

uniform vec4 QmrPointLightPosition;
uniform vec4 QmrPointLightColor;
uniform mat4 _QmrToPointShadowMatrix;
uniform vec4 _QmrPointLightShadowData;
uniform sampler2D _QmrPointLightShadow;

vec3 MainPointLight(vec3 position, vec3 normal) {
    float reach = LightReach(QmrPointLightPosition.xyz - position, QmrPointLightPosition.w, kAllAround, normal);
    vec3 point;
    if (morvex_ReceiveShadows > 0.5 && ProjectOntoMap(_QmrToPointShadowMatrix, position, point)) {
        float away = distance(position, _QmrPointLightShadowData.xyz) * _QmrPointLightShadowData.w;
        reach *= DistanceShadow(_QmrPointLightShadow, point.xy, away, _QmrShadowBais, _QmrShadowMapParams.xyz);
    }
    return pow(QmrPointLightColor.rgb, vec3(1.0 / 2.2)) * reach;
}

uniform vec4 QmrLightFlag;
uniform vec4 QmrLightParamArray[20];

vec3 VirtualLights(vec3 position, vec3 normal) {
#define ROWS(first) transpose(mat4(QmrLightParamArray[first], QmrLightParamArray[first + 1], QmrLightParamArray[first + 2], QmrLightParamArray[first + 3]))
    mat4 points = ROWS(4), spots = ROWS(12), cones = ROWS(16);
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i < int(QmrLightFlag.x)) {
            light += QmrLightParamArray[i].rgb * LightReach(points[i].xyz - position, points[i].w, kAllAround, normal);
        }
        if (i < int(QmrLightFlag.y)) {
            light += QmrLightParamArray[8 + i].rgb * LightReach(spots[i].xyz - position, spots[i].w, cones[i], normal);
        }
    }
    return light;
}

// A skill light's parameters are its range and its intensity.
uniform vec4 g_skillLightColor0, g_skillLightColor1, g_skillLightColor2, g_skillLightColor3;
uniform vec4 g_skillLightpos0, g_skillLightpos1, g_skillLightpos2, g_skillLightpos3;
uniform vec4 g_skillLightParam0, g_skillLightParam1, g_skillLightParam2, g_skillLightParam3;

vec3 SkillLight(vec3 position, vec4 color, vec4 source, vec4 param) {
    vec3 offset = source.xyz - position;
    return color.rgb * param.y * Saturate(1.0 - dot(offset, offset) / max(param.x * param.x, 1e-6));
}

// The flare's scale is its tiling, the noise's tiling, how far the noise bends it, and its strength.
uniform sampler2D _Flare;
uniform sampler2D _Noise;
uniform vec4 _FlareScale, _FlareSpeed, _FlareColor;

vec3 Flare(vec3 position, vec3 normal) {
    vec2 bend = (texture(_Noise, position.xz * _FlareScale.y + _FlareSpeed.zw * g_time).rg - 0.5) * _FlareScale.z;
    vec2 uv = (position.xz + _FlareSpeed.xy * g_time + bend) * _FlareScale.x;
    return texture(_Flare, uv).rgb * _FlareColor.rgb * _FlareScale.w * max(normal.y, 0.0);
}

// All but the ambient and the main light.
vec3 LocalLights(vec3 position, vec3 normal) {
    vec3 light = SkillLight(position, g_skillLightColor0, g_skillLightpos0, g_skillLightParam0) +
                 SkillLight(position, g_skillLightColor1, g_skillLightpos1, g_skillLightParam1) +
                 SkillLight(position, g_skillLightColor2, g_skillLightpos2, g_skillLightParam2) +
                 SkillLight(position, g_skillLightColor3, g_skillLightpos3, g_skillLightParam3);
#ifdef EXTRA_LIGHTS_ON
    light += ExtraLights(position, normal) * CharacterPointShadow(position);
#endif
#ifdef QMR_MAIN_POINT_LIGHT
    light += MainPointLight(position, normal);
#endif
#ifdef QMR_VIRTUAL_LIGHT
    light += VirtualLights(position, normal);
#endif
#ifdef _FLARE
    light += Flare(position, normal);
#endif
    return light;
}

// The whole light on a matt surface, given its ambient or baked share.
vec3 SceneLight(vec3 baked, vec3 position, vec3 normal) {
    return baked + MainLight(normal) * CharacterShadow(position, normal) + LocalLights(position, normal);
}

// g_fogInfo: the distances at which the fog begins and is whole, then the heights between which it thins out.
// g_fogDir: how far toward the sun the second colour begins, and how sharply. The third colour is that of the far end.
uniform float g_useFog, g_fogCoef;
uniform vec4 g_fogInfo, g_fogDir, g_fogColor, g_fogColor2, g_fogColor3;
uniform vec4 _FogColor;
uniform float _FogHeight, _HeightFogDensity, _FogHeightFallOff, _FogStartDis;

float Ramp(float from, float to, float value) { return Saturate((value - from) / max(to - from, 1e-4)); }

vec3 SceneFog(vec3 color, vec3 position) {
    vec3 ray = position - morvex_CameraPosition;
    float away = max(length(ray), 1e-4);
#ifdef UE4_HEIGHT_FOG
    // The density, which falls off exponentially with height, summed along the ray.
    float rise = clamp(_FogHeightFallOff * ray.y, -30.0, 30.0);
    float atCamera = _HeightFogDensity * exp(min(-_FogHeightFallOff * (morvex_CameraPosition.y - _FogHeight), 30.0));
    float thickness = atCamera * max(away - _FogStartDis, 0.0) * (abs(rise) > 0.01 ? (1.0 - exp(-rise)) / rise : 1.0);
    color = mix(color, _FogColor.rgb, (1.0 - exp(-thickness)) * _FogColor.a);
#endif
    if (g_useFog > 0.5) {
        float depth = Ramp(g_fogInfo.x, g_fogInfo.y, away);
        float sunward = pow(max(Ramp(g_fogDir.x, 1.0, dot(ray / away, morvex_MainLightDirection)), 1e-6), g_fogDir.y);
        vec3 tint = mix(mix(g_fogColor.rgb, g_fogColor3.rgb, depth), g_fogColor2.rgb, sunward);
        color = mix(color, tint, Saturate(depth * g_fogCoef * (1.0 - Ramp(g_fogInfo.z, g_fogInfo.w, position.y))));
    }
    return ApplyFog(color, position);
}

#endif
