// What every shader of a canvas graphic shares: the render state, the vertex values and the clipping by masks.
// Vertices arrive in the space of the root canvas.

#include "morvex.glsl"

@queue Transparent
@tag RenderType Transparent
@property _MainTex texture white
@property _Color color 1 1 1 1
@property _ClipRect vector -1e9 -1e9 1e9 1e9
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull Off

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;  // the lowest corner, then the highest
varying vec4 v_color;
varying vec4 v_uv0;
varying vec4 v_uv1;
varying vec2 v_canvasPosition;

#ifdef VERTEX
// `position` is a_position, unless the shader moves it.
void PassUI(vec3 position) {
    v_color = a_color * _Color;
    v_uv0 = a_uv0;
    v_uv1 = a_uv1;
    v_canvasPosition = position.xy;
    gl_Position = WorldToClip((ObjectToWorld() * vec4(position, 1.0)).xyz);
}
#else
vec4 UIColor() { return texture(_MainTex, v_uv0.xy) * v_color; }

// The last step of every fragment.
vec4 Masked(vec4 color) {
    vec2 inside = step(_ClipRect.xy, v_canvasPosition) * step(v_canvasPosition, _ClipRect.zw);
    return vec4(color.rgb, color.a * inside.x * inside.y);
}
#endif
