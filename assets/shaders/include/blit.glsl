// For Graphics.Blit: the render state and the vertex stage of a pass that fills its target from _MainTex.

#include "morvex.glsl"

@property _MainTex texture white
@cull Off
@ztest Always
@zwrite Off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
varying vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_uv0.xy;
    gl_Position = vec4(a_position.xy * 2.0, 0.0, 1.0);
}
#endif
