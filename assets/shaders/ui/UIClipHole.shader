@shader Tavlo/UI/UIClipHole
@property _CenterX float 0
@property _CenterY float 0
@property _ClipWidth float 0
@property _ClipHeight float 0

#include "ui.glsl"

@pass
@vertex
void main() { PassUI(a_position); }
@fragment
uniform float _CenterX;  // these four in fractions of the overlay
uniform float _CenterY;
uniform float _ClipWidth;
uniform float _ClipHeight;

// The hole is a rounded rectangle with a soft edge. v_uv1 is the fraction of the overlay, then its size in units.
void main() {
    vec2 halfSize = vec2(_ClipWidth, _ClipHeight) * v_uv1.zw / 2.0;
    float rounding = 0.3 * min(halfSize.x, halfSize.y);
    vec2 excess = abs(v_uv1.xy - vec2(_CenterX, _CenterY)) * v_uv1.zw - halfSize + rounding;
    float outside = length(max(excess, 0.0)) + min(max(excess.x, excess.y), 0.0) - rounding;
    float cover = rounding > 0.0 ? smoothstep(-2.0, 0.0, outside) : 1.0;
    o_color = Masked(UIColor() * vec4(1.0, 1.0, 1.0, cover));
}
