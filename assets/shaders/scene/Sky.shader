@shader Tavlo/Sky
@property _ZenithColor color 0.25 0.5 0.9 1
@property _HorizonColor color 0.75 0.86 0.95 1

// A gradient with the sun in it. The scene's fog tints the horizon, and the y of _SkyBoxInfo veils the whole sky.

#include "sky.glsl"
#include "lighting.glsl"

@pass
@fragment
uniform vec4 _ZenithColor, _HorizonColor, g_skyboxFogColor, _SkyBoxLinearFogColor, _SkyBoxInfo;
uniform float g_useFog;

void main() {
    vec3 direction = normalize(v_direction);
    vec3 color = mix(_HorizonColor.rgb, _ZenithColor.rgb, sqrt(Saturate(direction.y)));
    float sunward = max(dot(direction, morvex_MainLightDirection), 1e-4);
    color += morvex_MainLightColor * (pow(sunward, 24.0) * 0.3 + smoothstep(0.9985, 0.9992, sunward));
    color = mix(color, g_skyboxFogColor.rgb, g_useFog * Saturate(1.0 - direction.y * 8.0));
    o_color = vec4(mix(color, _SkyBoxLinearFogColor.rgb, Saturate(_SkyBoxInfo.y)), 1.0);
}
