@shader Tavlo/UI/UIModel
@keywords MORVEX_UI_ALPHACLIP
@property _WhiteTex texture white
@property _WhiteLevel float 1

#include "ui.glsl"

@pass
@blend One OneMinusSrcAlpha
@vertex
void main() { PassUI(a_position); }
@fragment
uniform sampler2D _WhiteTex;
uniform float _WhiteLevel;  // what the bare white background comes out as

// The two renders differ by as much as the background shows through. The one over black is the model's colour already
// multiplied by its coverage, which also keeps what only adds light.
void main() {
    vec3 overBlack = texture(_MainTex, v_uv0.xy).rgb;
    float seeThrough = (texture(_WhiteTex, v_uv0.xy).r - overBlack.r) / _WhiteLevel;
    vec4 tint = Masked(v_color);
    o_color = vec4(overBlack * tint.rgb, Saturate(1.0 - seeThrough)) * tint.a;
#ifdef MORVEX_UI_ALPHACLIP
    if (dot(o_color, vec4(1.0)) < 0.001) discard;
#endif
}
