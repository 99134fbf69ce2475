@shader Hidden/Copy

#include "blit.glsl"

@pass
@fragment
void main() { o_color = texture(_MainTex, v_uv); }
