@shader Qmr/ShadowMap

#include "caster.glsl"

uniform mat4 _QmrShadowMap_V;
uniform float _QmrShadowMapFatClipPlaneInv;

void main() { Cast(-(_QmrShadowMap_V * vec4(v_position, 1.0)).z * _QmrShadowMapFatClipPlaneInv); }
