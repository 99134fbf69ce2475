// The paint that QmrScenePainter and QmrRolePainter have put on a surface, as colour multiplied by coverage.

#include "morvex.glsl"

@keywords GLOBAL_DECAL_PAINTER
@property _RoleDecalTexture texture clear

uniform sampler2D _GlobalDecalTex;
uniform sampler2D _RoleDecalTexture;
uniform vec4 _GLOBAL_PAINTER_PARAMS;  // metallic, smoothness, the highlight's exponent and its strength

// At a place of the light map.
vec4 GroundPaint(vec2 uv) {
#ifdef GLOBAL_DECAL_PAINTER
    return texture(_GlobalDecalTex, uv);
#else
    return vec4(0.0);
#endif
}

vec4 RolePaint(vec2 uv) { return texture(_RoleDecalTexture, uv); }

vec3 Painted(vec3 albedo, vec4 paint) { return albedo * (1.0 - paint.a) + paint.rgb; }

vec3 PaintHighlight(vec4 paint, vec3 position, vec3 normal, vec3 toLight) {
    vec4 surface = _GLOBAL_PAINTER_PARAMS;
    vec3 halfway = normalize(toLight + normalize(morvex_CameraPosition - position));
    float gleam = pow(max(dot(normal, halfway), 1e-4), max(surface.z, 1.0));
    return mix(vec3(paint.a), paint.rgb, surface.x) * gleam * surface.y * surface.w;
}
