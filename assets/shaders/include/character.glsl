// A whole character shader but for its name.

#include "surface.glsl"
#include "scene.glsl"
#include "fade.glsl"
#include "decals.glsl"
#include "dissolve.glsl"

@keywords _ROLE_SH _DISSOLVE
@property _RimColor color 1 1 1 0.15

@pass
@vertex
void main() {
    PassSurface();
    PassDissolve();
}
@fragment
uniform vec4 _RimColor;
uniform vec4 g_actorAmbient, g_actorDirColor, g_actorSecondLightColor;
uniform float g_actorDirIntensity, _RoleLightCtrl, _RoleSHSaturation;
uniform vec4 _ROLE_SHAr, _ROLE_SHAg, _ROLE_SHAb, _ROLE_SHBr, _ROLE_SHBg, _ROLE_SHBb, _ROLE_SHC;

vec3 Ambient(vec3 normal) {
#ifdef _ROLE_SH
    vec3 light = EvaluateSH(_ROLE_SHAr, _ROLE_SHAg, _ROLE_SHAb, _ROLE_SHBr, _ROLE_SHBg, _ROLE_SHBb, _ROLE_SHC, normal);
    return mix(vec3(Luminance(light)), light, 1.0 + _RoleSHSaturation);
#else
    return AmbientLight(normal);
#endif
}

void main() {
#ifdef _DISSOLVE
    if (InsideFront() < 0.0) discard;
#endif
    vec4 albedo = Albedo();
    albedo.rgb = Painted(albedo.rgb, RolePaint(v_dissolve.xy));

    // The tints are all zero in a scene that publishes none.
    bool tinted = g_actorDirIntensity > 0.0;
    vec3 normal = Normal();
    float facing = dot(normal, morvex_MainLightDirection);
    vec3 sun = morvex_MainLightColor * (tinted ? g_actorDirColor.rgb * g_actorDirIntensity : vec3(1.0));
    vec3 light = Ambient(normal) * (tinted ? g_actorAmbient.rgb : vec3(1.0)) +
                 sun * (1.0 + _RoleLightCtrl) * Saturate(facing * 0.8 + 0.2) * CharacterShadow(v_position, normal) +
                 g_actorSecondLightColor.rgb * Saturate(-facing) + LocalLights(v_position, normal);

    float grazing = 1.0 - Saturate(dot(normal, normalize(morvex_CameraPosition - v_position)));
    vec3 color = albedo.rgb * light + _RimColor.rgb * _RimColor.a * grazing * grazing * grazing;
    o_color = vec4(SceneFog(color, v_position), Opacity(albedo.a));
}
