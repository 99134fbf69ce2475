@shader Tavlo/Standard
@keywords _CUSTOM_SH
@property _EmissionColor color 0 0 0 1
@property _MetallicGlossMapPower vector 0 1 0 0

// Ground and scenery. The y of _MetallicGlossMapPower scales the glow; the x of g_weatherInfo is how wet things are.

#include "surface.glsl"
#include "scene.glsl"
#include "fade.glsl"
#include "decals.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
uniform vec4 _EmissionColor, _MetallicGlossMapPower, g_weatherInfo;
uniform vec4 _CustomSH_SHAr, _CustomSH_SHAg, _CustomSH_SHAb, _CustomSH_SHBr, _CustomSH_SHBg, _CustomSH_SHBb, _CustomSH_SHC;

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
    vec4 paint = GroundPaint(Tile(v_uv1, morvex_LightmapST));
    albedo.rgb = Painted(albedo.rgb, paint);
    glow += morvex_MainLightColor * PaintHighlight(paint, v_position, normal, morvex_MainLightDirection);
#endif
    vec3 color = albedo.rgb * SceneLight(Baked(normal), v_position, normal) + glow;
    o_color = vec4(SceneFog(color, v_position), Opacity(albedo.a));
}
