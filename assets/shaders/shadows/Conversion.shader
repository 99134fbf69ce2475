@shader ESM/E_ShadowmapCaster

#include "blit.glsl"
#include "shadowmaps.glsl"

// The mean of the exponentials is stored as its logarithm, which fits a half float and reads like a depth.
@pass Exponential
@fragment
void main() {
    float sharpness = 20.0 * max(esm_ctrl, 1.0);
    vec4 depths = FourDepths(_MainTex, v_uv, _MainTex_TexelSize.xy * 0.51);
    float farthest = max(max(depths.x, depths.y), max(depths.z, depths.w));
    o_color = vec4(farthest + log(Mean(exp(sharpness * (depths - farthest)))) / sharpness);
}

@pass Variance
@fragment
void main() {
    vec4 depths = FourDepths(_MainTex, v_uv, _MainTex_TexelSize.xy);
    o_color = vec4(Mean(depths), Mean(depths * depths), 0.0, 1.0);
}
