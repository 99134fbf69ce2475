@shader Tavlo/CCCombineShader
@property _RougeTex texture black
@property _EyeshadowTex texture black
@property _LipsTextures texture black
@property _EyebrowTex texture black
@property _MustacheTexture texture black

#include "blit.glsl"

@pass
@fragment
uniform sampler2D _RougeTex, _EyeshadowTex, _LipsTextures, _EyebrowTex, _MustacheTexture;

// A layer covers by its alpha. Pure black is no makeup, which is what an unused layer holds.
vec3 Paint(vec3 face, sampler2D layer) {
    vec4 paint = texture(layer, v_uv);
    return mix(face, paint.rgb, paint.rgb == vec3(0.0) ? 0.0 : paint.a);
}

void main() {
    vec4 skin = texture(_MainTex, v_uv);
    vec3 face = Paint(Paint(Paint(skin.rgb, _RougeTex), _EyeshadowTex), _LipsTextures);
    o_color = vec4(Paint(Paint(face, _EyebrowTex), _MustacheTexture), skin.a);
}
