@shader Tavlo/UI/UIBounce
@property _VertexParams vector 0 0 0 0
@property _CycleTime float 2
@property _DeltaTime float 0

#include "ui.glsl"

@pass
@vertex
uniform vec4 _VertexParams;  // the image's place on the canvas
uniform float _CycleTime;
uniform float _DeltaTime;

// Once a cycle the image wobbles about its own place, squashing and stretching less and less.
void main() {
    float phase = fract((morvex_Time.x + _DeltaTime) / max(_CycleTime, 0.01));
    float wobble = 0.2 * sin(phase * 6.0 * 3.14159265) * (1.0 - phase) * (1.0 - phase);
    vec2 offset = (a_position.xy - _VertexParams.xy) * vec2(1.0 - wobble, 1.0 + wobble);
    PassUI(vec3(_VertexParams.xy + offset, a_position.z));
}
@fragment
void main() { o_color = Masked(UIColor()); }
