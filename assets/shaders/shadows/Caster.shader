@shader ESM/ShadowmapCaster

#include "caster.glsl"

void main() { Cast(gl_FragCoord.z); }
