@shader Morvex/Skybox
@property _Tex cube
@property _Tint color 1 1 1 1

#include "sky.glsl"

@pass
@fragment
uniform samplerCube _Tex;
uniform vec4 _Tint;

void main() { o_color = vec4(texture(_Tex, v_direction).rgb * _Tint.rgb, 1.0); }
