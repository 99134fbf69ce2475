@shader Hidden/CopyPart

#include "blit.glsl"

@pass
@fragment
uniform vec4 _MainTex_ST;

void main() { o_color = texture(_MainTex, Tile(v_uv, _MainTex_ST)); }
