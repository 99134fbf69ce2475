@shader Qmr/Shadow/SimplePointLightShadow

#include "caster.glsl"

uniform vec4 _QmrPointLightShadowData;

void main() { Cast(distance(v_position, _QmrPointLightShadowData.xyz) * _QmrPointLightShadowData.w); }
