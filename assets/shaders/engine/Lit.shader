@shader Morvex/Lit
@property _EmissionColor color 0 0 0 1

#include "surface.glsl"
#include "lighting.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
uniform vec4 _EmissionColor;

void main() {
    vec4 albedo = Albedo();
    vec3 normal = Normal();
    vec3 light = BakedLight(normal, v_uv1) + MainLight(normal) + ExtraLights(v_position, normal);
    o_color = vec4(ApplyFog(albedo.rgb * light + _EmissionColor.rgb, v_position), albedo.a);
}
