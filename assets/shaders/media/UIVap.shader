@shader Tavlo/UIVap
// A video frame with its colour in one area and its opacity, as grey, in another.

#include "ui.glsl"

@property _Alpha_ST vector 1 1 0 0

@pass
@vertex
void main() { PassUI(a_position); }

@fragment
uniform vec4 _MainTex_ST;
uniform vec4 _Alpha_ST;
uniform vec4 _MainTex_TexelSize;

// Half a pixel stays clear of the edges, beyond which the other area lies.
vec4 FromArea(vec4 area) {
    vec2 margin = _MainTex_TexelSize.xy / 2.0;
    return texture(_MainTex, area.zw + clamp(v_uv0.xy * area.xy, margin, area.xy - margin));
}

void main() { o_color = Masked(vec4(FromArea(_MainTex_ST).rgb, FromArea(_Alpha_ST).r) * v_color); }
