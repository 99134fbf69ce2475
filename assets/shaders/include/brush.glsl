// Stamps a brush onto a mesh that is laid flat in texture space. The target keeps colour multiplied by coverage.

#include "morvex.glsl"

@property _DecalBrush texture white
@property _Color color 1 0 0 1
@cull Off
@ztest Always
@zwrite Off
@blend One OneMinusSrcAlpha

uniform mat4 Global_DECAL_MAT;  // from the world to the brush, which is one unit across and looks along z
uniform vec4 Global_DECAL_NORMAL;
uniform sampler2D _DecalBrush;
uniform vec4 _Color;

#ifdef VERTEX
out vec2 v_brush;
out float v_facing;

void PassStamp(vec2 uv) {
    v_brush = (Global_DECAL_MAT * vec4(WorldPosition(), 1.0)).xy + 0.5;
    v_facing = dot(WorldNormal(), Global_DECAL_NORMAL.xyz);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
in vec2 v_brush;
in float v_facing;

vec4 Stamp() {
    float coverage = textureLod(_DecalBrush, v_brush, 0.0).a * _Color.a * smoothstep(0.0, 0.2, v_facing);
    if (v_brush != clamp(v_brush, 0.0, 1.0)) discard;
    return vec4(_Color.rgb, 1.0) * coverage;
}
#endif
