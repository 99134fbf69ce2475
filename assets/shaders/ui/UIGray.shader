@shader Tavlo/UI/UIGray
@property _GrayValue float 1

#include "ui.glsl"

@pass
@vertex
void main() { PassUI(a_position); }
@fragment
uniform float _GrayValue;  // 0 keeps the colours, 1 leaves none

void main() {
    vec4 color = UIColor();
    o_color = Masked(vec4(mix(color.rgb, vec3(Luminance(color.rgb)), _GrayValue), color.a));
}
