@shader Morvex/Sprite
@queue Transparent
@tag RenderType Transparent
@property _MainTex texture white
@property _Color color 1 1 1 1
@property _RendererColor color 1 1 1 1
@property _DstBlend float 10
@blend SrcAlpha [_DstBlend] One OneMinusSrcAlpha
@zwrite Off
@cull Off

#include "morvex.glsl"
#include "rectclip.glsl"

varying vec2 v_uv;
varying vec4 v_color;
varying vec3 v_position;

@pass
@vertex
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _RendererColor;

void main() {
    v_uv = Tile(a_uv0.xy, _MainTex_ST);
    v_color = a_color * _Color * _RendererColor;
    v_position = WorldPosition();
    gl_Position = WorldToClip(v_position);
}
@fragment
uniform sampler2D _MainTex;

void main() {
    ClipToUIRect(v_position);
    o_color = texture(_MainTex, v_uv) * v_color;
}
