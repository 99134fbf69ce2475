@shader Tavlo/UI/UIModelBlend
// Joins two renders of one scene, over black and over white. What they differ by is the background showing through,
// which gives the opacity. The colour stays multiplied by it, so that it is right in a file that has no alpha.

@property _BlackTex texture black
@property _WhiteTex texture white

@pass
#include "blit.glsl"

@fragment
uniform sampler2D _BlackTex;
uniform sampler2D _WhiteTex;

void main() {
    vec3 overBlack = texture(_BlackTex, v_uv).rgb;
    o_color = vec4(overBlack, 1.0 - (texture(_WhiteTex, v_uv).r - overBlack.r));
}
