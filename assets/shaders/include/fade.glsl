// For materials that ShaderHelper switches: one that has turned transparent fades to its own alpha.

#include "morvex.glsl"

@keywords _ALPHABLEND_ON
@property _DissolveEnabled float 0
@property _DissolveStartTime float 0
@property _DissolveDuringTime float 0

uniform float _DissolveEnabled, _DissolveStartTime, _DissolveDuringTime;

float Opacity(float alpha) {
#ifdef _ALPHABLEND_ON
    if (_DissolveEnabled * _DissolveDuringTime <= 0.0) return alpha;
    return mix(1.0, alpha, Saturate((morvex_Time.z - _DissolveStartTime) / _DissolveDuringTime));
#else
    return 1.0;
#endif
}
