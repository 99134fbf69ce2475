@shader Qmr/Dissolve Edge
@queue Transparent
@property _Color color 0.3 0.8 1 1
@property _EdgeWidth float 0.06
@blend One One Zero One
@zwrite Off
@offset -1 -1

// The glowing front of a Dissolver: the material to hand to it, with the character's own _DissolveRange.

#include "dissolve.glsl"

@pass
@vertex
void main() {
    PassDissolve();
    gl_Position = ClipPosition();
}
@fragment
uniform vec4 _Color;
uniform float _EdgeWidth;

void main() { o_color = _Color * Saturate(1.0 - abs(InsideFront()) / _EdgeWidth); }
