// The front of a Dissolver, which climbs the mesh between the two heights of _DissolveRange.

#include "morvex.glsl"

@property _DissolveRange vector 0 2 0 0

varying vec3 v_dissolve;  // texture coordinates, and the height from 0 to 1

#ifdef VERTEX
uniform vec4 _DissolveRange;

void PassDissolve() { v_dissolve = vec3(a_uv0.xy, (a_position.y - _DissolveRange.x) / (_DissolveRange.y - _DissolveRange.x)); }
#else
uniform float _DissolveCutoff;
uniform float _DissolveHeightInv;
uniform sampler2D _DissolveTex;

// How far inside the shown part a pixel lies; negative where it is gone.
float InsideFront() {
    float ragged = (1.0 - texture(_DissolveTex, v_dissolve.xy).r) * 0.4 * _DissolveCutoff * (1.0 - _DissolveCutoff);
    float above = clamp(v_dissolve.z, 0.0, 1.0) - _DissolveCutoff + ragged;
    return _DissolveHeightInv > 0.5 ? -above : above;
}
#endif
