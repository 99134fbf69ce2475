@shader Qmr/GodRay
@keywords FROM_DEPTH FROM_COLOR NOISE_TEXTURE
@property _Noise texture white
@property _BlurTex texture black

#include "blit.glsl"

uniform vec4 _ViewPortLightPos;  // z is negative for a light behind the camera

// 1 at the light, and 0 from `radius` on, in viewports.
float NearLight(float radius) {
    return _ViewPortLightPos.z < 0.0 ? 0.0 : Saturate(1.0 - distance(v_uv, _ViewPortLightPos.xy) / max(radius, 1e-4));
}

@pass Mask
@fragment
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _Noise;
uniform vec4 _Noise_ST, _ColorThreshold;
uniform float _LightRadius, _PowFactor, _DepthThreshold;

void main() {
    float light = 0.0;
#ifdef FROM_DEPTH
    light = step(_DepthThreshold, EyeDepth(texture(_CameraDepthTexture, v_uv).r) / morvex_ProjectionParams.y);
#endif
#ifdef FROM_COLOR
    light = max(light, Luminance(max(texture(_MainTex, v_uv).rgb - _ColorThreshold.rgb, 0.0)));
#endif
#ifdef NOISE_TEXTURE
    light *= texture(_Noise, Tile(normalize(v_uv - _ViewPortLightPos.xy + 1e-6), _Noise_ST)).r;
#endif
    o_color = vec4(vec3(pow(max(light * NearLight(_LightRadius), 1e-6), _PowFactor)), 1.0);
}

@pass Blur
@fragment
uniform vec4 _offsets;

void main() {
    const int kSamples = 6;
    vec2 stride = (_ViewPortLightPos.xy - v_uv) * _offsets.xy;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kSamples; ++i) sum += texture(_MainTex, v_uv + stride * float(i));
    o_color = sum / float(kSamples);
}

// _AO darkens what lies between the shafts.
@pass Combine
@fragment
uniform sampler2D _BlurTex;
uniform vec4 _LightColor;
uniform float _AO, _LightMaxRadius;

void main() {
    vec4 scene = texture(_MainTex, v_uv);
    float shaft = texture(_BlurTex, v_uv).r, reach = NearLight(_LightMaxRadius);
    vec3 shaded = scene.rgb * (1.0 - _AO * reach * (1.0 - shaft));
    o_color = vec4(shaded + max(1.0 - shaded, 0.0) * _LightColor.rgb * _LightColor.a * shaft * reach, scene.a);
}
