@shader Hidden/Framing
// Fills the target with a region of the texture, and with clear where the region reaches beyond it.

@property _Region vector 1 1 0 0

@pass
#include "blit.glsl"

@fragment
uniform vec4 _Region;  // scale, offset

void main() {
    vec2 uv = v_uv * _Region.xy + _Region.zw;
    o_color = uv == clamp(uv, 0.0, 1.0) ? texture(_MainTex, uv) : vec4(0.0);
}
