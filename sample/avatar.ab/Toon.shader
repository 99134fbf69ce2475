@shader Sample/Toon

#include "surface.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
// Lit from over the viewer's shoulder, so that Pip looks the same in the world and on a bare stage.
void main() {
    vec4 albedo = Albedo();
    vec3 normal = mat3(morvex_MatrixV) * Normal();
    float light = smoothstep(-0.1, 0.75, dot(normal, normalize(vec3(-0.35, 0.5, 0.8))));
    float rim = pow(1.0 - Saturate(normal.z), 3.0) * 0.12;
    o_color = vec4(albedo.rgb * mix(vec3(0.78, 0.68, 0.74), vec3(1.0), light) + rim, albedo.a);
}
