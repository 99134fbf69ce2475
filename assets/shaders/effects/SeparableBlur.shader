@shader Hidden/SeparableBlur

#include "blit.glsl"

// A Gaussian of nine texels in five filtered samples. A texel is the larger of the source's and the target's.
vec4 Blur(vec2 direction) {
    vec2 texel = direction * max(_MainTex_TexelSize.xy, morvex_ScreenParams.zw);
    return texture(_MainTex, v_uv) * 0.2270 +
           (texture(_MainTex, v_uv + texel * 1.3846) + texture(_MainTex, v_uv - texel * 1.3846)) * 0.3162 +
           (texture(_MainTex, v_uv + texel * 3.2308) + texture(_MainTex, v_uv - texel * 3.2308)) * 0.0703;
}

@pass Horizontal
@fragment
void main() { o_color = Blur(vec2(1.0, 0.0)); }

@pass Vertical
@fragment
void main() { o_color = Blur(vec2(0.0, 1.0)); }
