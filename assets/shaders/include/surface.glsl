// The properties and render state of a textured surface that a material can make opaque, cut out or blended.

#include "morvex.glsl"
#include "rectclip.glsl"

@tag RenderType Opaque
@keywords _ALPHATEST_ON
@property _MainTex texture white
@property _Color color 1 1 1 1
@property _Cutoff float 0.5
@property _SrcBlend float 1
@property _DstBlend float 0
@property _ZWrite float 1
@property _Cull float 2
@blend [_SrcBlend] [_DstBlend] One [_DstBlend]
@zwrite [_ZWrite]
@cull [_Cull]

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Cutoff;
varying vec2 v_uv;
varying vec2 v_uv1;
varying vec4 v_color;
varying vec3 v_position;
varying vec3 v_normal;

#ifdef VERTEX
void PassSurface() {
    v_uv = Tile(a_uv0.xy, _MainTex_ST);
    v_uv1 = a_uv1.xy;
    v_color = a_color * _Color;
    v_position = WorldPosition();
    v_normal = WorldNormal();
    gl_Position = WorldToClip(v_position);
}
#else
vec4 Albedo() {
    ClipToUIRect(v_position);
    vec4 albedo = texture(_MainTex, v_uv) * v_color;
#ifdef _ALPHATEST_ON
    if (albedo.a < _Cutoff) discard;
    albedo.a = 1.0;
#endif
    return albedo;
}

vec3 Normal() { return normalize(gl_FrontFacing ? v_normal : -v_normal); }
#endif
