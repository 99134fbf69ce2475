@shader Morvex/Sprite
@queue Transparent
@tag RenderType Transparent
@property _MainTex texture white
@property _Color color 1 1 1 1
@property _RendererColor color 1 1 1 1
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull Off

#include "morvex.glsl"

varying vec2 v_uv;
varying vec4 v_color;

@pass
@vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _RendererColor;

void main() {
    v_uv = Tile(a_uv0.xy, _MainTex_ST);
    v_color = a_color * _Color * _RendererColor;
    gl_Position = ClipPosition();
}
@fragment
uniform sampler2D _MainTex;

void main() { o_color = texture(_MainTex, v_uv) * v_color; }
