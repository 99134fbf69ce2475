@shader Tavlo/Standard
@keywords GLOBAL_DECAL_PAINTER _CUSTOM_SH
@property _EmissionColor color 0 0 0 1
@property _MetallicGlossMapPower vector 0 1 0 0

// Ground and scenery. The y of _MetallicGlossMapPower scales the glow; the x of g_weatherInfo is how wet things are.

#include "surface.glsl"
#include "scene.glsl"
#include "fade.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
uniform vec4 _EmissionColor, _MetallicGlossMapPower, g_weatherInfo;
uniform vec4 _CustomSH_SHAr, _CustomSH_SHAg, _CustomSH_SHAb, _CustomSH_SHBr, _CustomSH_SHBg, _CustomSH_SHBb, _CustomSH_SHC;
uniform sampler2D _GlobalDecalTex;
uniform vec4 _GLOBAL_PAINTER_PARAMS;  // metallic, smoothness, exponent and strength of the paint's highlight

vec3 Baked(vec3 normal) {
#ifdef _CUSTOM_SH
    return EvaluateSH(_CustomSH_SHAr, _CustomSH_SHAg, _CustomSH_SHAb, _CustomSH_SHBr, _CustomSH_SHBg, _CustomSH_SHBb,
                      _CustomSH_SHC, normal);
#else
    return BakedLight(normal, v_uv1);
#endif
}

void main() {
    vec4 albedo = Albedo();
    vec3 normal = Normal();
    vec3 glow = _EmissionColor.rgb * _MetallicGlossMapPower.y;
    albedo.rgb *= 1.0 - 0.4 * Saturate(g_weatherInfo.x * normal.y);
#ifdef GLOBAL_DECAL_PAINTER
    vec4 paint = texture(_GlobalDecalTex, Tile(v_uv1, morvex_LightmapST));
    vec3 halfway = normalize(normalize(morvex_CameraPosition - v_position) + morvex_MainLightDirection);
    float highlight = pow(max(dot(normal, halfway), 1e-4), _GLOBAL_PAINTER_PARAMS.z) * _GLOBAL_PAINTER_PARAMS.w;
    albedo.rgb = mix(albedo.rgb, paint.rgb, paint.a);
    glow += morvex_MainLightColor * mix(vec3(1.0), paint.rgb, _GLOBAL_PAINTER_PARAMS.x) * highlight *
            _GLOBAL_PAINTER_PARAMS.y * paint.a;
#endif
    vec3 color = albedo.rgb * SceneLight(Baked(normal), v_position, normal) + glow;
    o_color = vec4(SceneFog(color, v_position), Opacity(albedo.a));
}
