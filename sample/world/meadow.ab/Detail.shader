@shader Sample/Detail
@queue AlphaTest
@property _MainTex texture white
@cull Off

#include "scene.glsl"

varying vec3 v_position;
varying vec2 v_uv;

@pass
@vertex
void main() {
    v_uv = a_uv0.xy;
    v_position = WorldPosition();
    v_position.x += 0.03 * a_position.y * sin(morvex_Time.x * 2.0 + v_position.z * 3.0);
    gl_Position = WorldToClip(v_position);
}
@fragment
uniform sampler2D _MainTex;
uniform sampler2D morvex_Lightmap_Custom;
uniform vec4 morvex_LightmapST_Custom;
uniform vec4 _TerrainRectInfo;

void main() {
    const vec3 up = vec3(0.0, 1.0, 0.0);
    vec4 albedo = texture(_MainTex, v_uv);
    if (albedo.a < 0.5) discard;
#ifdef LIGHTMAP_ON
    vec2 onTerrain = (v_position.xz - _TerrainRectInfo.xy) / _TerrainRectInfo.zw;
    vec3 baked = textureLod(morvex_Lightmap_Custom, Tile(onTerrain, morvex_LightmapST_Custom), 0.0).rgb;
#else
    vec3 baked = AmbientLight(up);
#endif
    o_color = vec4(SceneFog(albedo.rgb * SceneLight(baked, v_position, up), v_position), 1.0);
}
