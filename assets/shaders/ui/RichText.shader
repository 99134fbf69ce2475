@shader Tavlo/UI/RichText
@property _EmojiTex texture clear
@property _FrameTime float 0.25
@property _GrayValue float 0

// The first texture coordinates tell what a vertex belongs to: (-1, -1) an underline, (-frame width, frames) an emoji,
// whose first frame lies at the second coordinates, and anything else a glyph.

#include "ui.glsl"

@pass
@vertex
uniform float _FrameTime;

void main() {
    PassUI(a_position);
    if (a_uv0.x < 0.0 && a_uv0.y > 1.0 && _FrameTime > 0.0) {
        v_uv1.x -= a_uv0.x * mod(floor(morvex_Time.x / _FrameTime), a_uv0.y);
    }
}
@fragment
uniform sampler2D _EmojiTex;
uniform float _GrayValue;

void main() {
    vec4 glyph = texture(_MainTex, v_uv0.xy);
    vec4 emoji = texture(_EmojiTex, v_uv1.xy);
    vec4 color = (v_uv0.y < 0.0 ? vec4(1.0) : v_uv0.x < 0.0 ? emoji : glyph) * v_color;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _GrayValue);
    o_color = Masked(color);
}
