// The engine's lights, light maps and fog.

#include "morvex.glsl"

@keywords LIGHTMAP_ON EXTRA_LIGHTS_ON

uniform vec3 morvex_MainLightDirection;  // toward the light
uniform vec3 morvex_MainLightColor;
uniform vec4 morvex_LightPositions[4];   // w is 1 / range squared
uniform vec4 morvex_LightColors[4];
uniform vec4 morvex_LightCones[4];       // toward the light, and the cosine of half the cone; -2 for a point light
uniform vec4 morvex_SH[7];
uniform sampler2D morvex_Lightmap;
uniform vec4 morvex_LightmapST;
uniform vec4 morvex_FogColor;
uniform vec4 morvex_FogParams;           // mode (0 is off), density, start, end

vec3 EvaluateSH(vec4 ar, vec4 ag, vec4 ab, vec4 br, vec4 bg, vec4 bb, vec4 c, vec3 normal) {
    vec4 first = vec4(normal, 1.0), second = normal.xyzz * normal.yzzx;
    vec3 light = vec3(dot(ar, first), dot(ag, first), dot(ab, first)) +
                 vec3(dot(br, second), dot(bg, second), dot(bb, second));
    return max(light + c.rgb * (normal.x * normal.x - normal.y * normal.y), 0.0);
}

vec3 AmbientLight(vec3 normal) {
    return EvaluateSH(morvex_SH[0], morvex_SH[1], morvex_SH[2], morvex_SH[3], morvex_SH[4], morvex_SH[5], morvex_SH[6],
                      normal);
}

// The light map at the mesh's second texture coordinates, or else the ambient light.
vec3 BakedLight(vec3 normal, vec2 uv1) {
#ifdef LIGHTMAP_ON
    return texture(morvex_Lightmap, Tile(uv1, morvex_LightmapST)).rgb;
#else
    return AmbientLight(normal);
#endif
}

vec3 MainLight(vec3 normal) { return morvex_MainLightColor * max(dot(normal, morvex_MainLightDirection), 0.0); }

// The share of a point or spot light that a surface gets.
float LightReach(vec3 toLight, float inverseRangeSquared, vec4 cone, vec3 normal) {
    float falloff = Saturate(1.0 - dot(toLight, toLight) * inverseRangeSquared);
    vec3 direction = toLight * inversesqrt(max(dot(toLight, toLight), 1e-8));
    float inCone = Saturate((dot(direction, cone.xyz) - cone.w) * 4.0 / max(1.0 - cone.w, 1e-4));
    return falloff * falloff * inCone * max(dot(normal, direction), 0.0);
}

vec3 ExtraLights(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef EXTRA_LIGHTS_ON
    for (int i = 0; i < 4; ++i) {
        vec4 source = morvex_LightPositions[i];
        light += morvex_LightColors[i].rgb * LightReach(source.xyz - position, source.w, morvex_LightCones[i], normal);
    }
#endif
    return light;
}

vec3 ApplyFog(vec3 color, vec3 position) {
    float mode = morvex_FogParams.x;
    if (mode < 0.5) return color;
    float away = distance(position, morvex_CameraPosition), thickness = away * morvex_FogParams.y;
    float clear = mode < 1.5 ? (morvex_FogParams.w - away) / max(morvex_FogParams.w - morvex_FogParams.z, 1e-4)
                             : exp(mode < 2.5 ? -thickness : -thickness * thickness);
    return mix(morvex_FogColor.rgb, color, Saturate(clear));
}
