@shader Tavlo/Water
@property _SkyColor color 0.6 0.75 0.9 1
@property _Reflectivity float 0.55
@property _Ripple float 0.01

// Reflects through a Reflection or ReflectionCurrent, and shows _SkyColor while those are switched off.

#include "surface.glsl"
#include "scene.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
uniform vec4 _SkyColor;
uniform float _Reflectivity, _Ripple;
uniform int _SimpleReflection;
uniform mat4 _QmrReflectionMatrix;
uniform sampler2D _QmrReflectionTex;

void main() {
    // Whole turns in the 90 seconds after which the time starts over.
    vec2 phase = g_time * vec2(20.0, 27.0) * 6.2831853 / 90.0;
    vec2 wave = sin(v_position.xz * 5.0 + v_position.zx * vec2(3.1, -2.3) + phase) * _Ripple;

    // The matrix has the camera looking along +z, which leaves w with the wrong sign.
    vec4 clip = _QmrReflectionMatrix * vec4(v_position, 1.0);
    vec2 uv = clip.xy / max(abs(clip.w), 1e-5) * 0.5 + 0.5 + wave;
    vec3 mirrored = _SimpleReflection == 1 || clip.w == 0.0 ? _SkyColor.rgb : texture(_QmrReflectionTex, uv).rgb;

    vec3 up = vec3(0.0, 1.0, 0.0);
    float grazing = 1.0 - Saturate(normalize(morvex_CameraPosition - v_position).y);
    vec4 albedo = Albedo();
    vec3 body = albedo.rgb * SceneLight(AmbientLight(up), v_position, up);
    vec3 color = mix(body, mirrored, mix(_Reflectivity, 1.0, grazing * grazing * grazing));
    o_color = vec4(SceneFog(color, v_position), albedo.a);
}
