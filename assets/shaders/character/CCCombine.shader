@shader Tavlo/CCCombineShader
@property _RougeTex texture clear
@property _EyeshadowTex texture clear
@property _LipsTextures texture clear
@property _EyebrowTex texture clear
@property _MustacheTexture texture clear

#include "blit.glsl"

@pass
@fragment
uniform sampler2D _RougeTex, _EyeshadowTex, _LipsTextures, _EyebrowTex, _MustacheTexture;

// A layer covers by its alpha, so an unused one, which is transparent, leaves the face as it is.
vec3 Paint(vec3 face, sampler2D layer) {
    vec4 paint = texture(layer, v_uv);
    return mix(face, paint.rgb, paint.a);
}

void main() {
    vec4 skin = texture(_MainTex, v_uv);
    vec3 face = Paint(Paint(Paint(skin.rgb, _RougeTex), _EyeshadowTex), _LipsTextures);
    o_color = vec4(Paint(Paint(face, _EyebrowTex), _MustacheTexture), skin.a);
}
