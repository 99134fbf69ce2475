@shader Hidden/ColorGrading
@property _Gain float 1

#include "blit.glsl"

@pass
@fragment
uniform float _Gain;

void main() { o_color = texture(_MainTex, v_uv) * vec4(vec3(_Gain), 1.0); }
