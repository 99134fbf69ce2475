@shader Hidden/UI/UIImageTransition
@property _CenterX float 0.5
@property _CenterY float 0.5
@property _Radius float 0
@property _UvRect vector 0 0 1 1

#include "ui.glsl"

@pass
@vertex
void main() { PassUI(a_position); }
@fragment
uniform float _CenterX;  // these three in fractions of the image
uniform float _CenterY;
uniform float _Radius;
uniform vec4 _UvRect;

void main() {
    vec2 place = (v_uv0.xy - _UvRect.xy) / _UvRect.zw;
    // The soft edge lies outside the radius and grows with it, so 0 shows nothing and 1.4 the farthest corner too.
    float beyond = distance(place, vec2(_CenterX, _CenterY)) - _Radius;
    float shown = _Radius > 0.0 ? 1.0 - smoothstep(0.02 * _Radius, 0.06 * _Radius, beyond) : 0.0;
    o_color = Masked(UIColor() * vec4(1.0, 1.0, 1.0, shown));
}
