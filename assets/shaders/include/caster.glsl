// The pass of a replacement shader that draws shadow casters, up to the body of its fragment stage.

#include "morvex.glsl"

@keywords _ALPHATEST_ON
@property _MainTex texture white
@property _Cutoff float 0.5
@cull Off

varying vec2 v_uv;
varying vec3 v_position;

@pass
@vertex
uniform vec4 _MainTex_ST;

void main() {
    v_uv = Tile(a_uv0.xy, _MainTex_ST);
    v_position = WorldPosition();
    gl_Position = WorldToClip(v_position);
}
@fragment
uniform sampler2D _MainTex;
uniform float _Cutoff;

// Slanted surfaces are pushed back by their slope, so that they do not shadow themselves.
void Cast(float depth) {
    o_color = vec4(depth + min(fwidth(depth) * 1.5, 0.02));
#ifdef _ALPHATEST_ON
    if (texture(_MainTex, v_uv).a < _Cutoff) discard;
#endif
}
