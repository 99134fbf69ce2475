// For the vertex stage of the blades that QmrGrasses draws. A blade's mesh is one unit tall.

#include "morvex.glsl"

#ifdef VERTEX
uniform vec4 _GrassData[256];  // a value from 0.5 to 1 for each instance, four to a vector
uniform sampler2D _BakedGroundTexture;
uniform mat4 _WorldPosToBakedMapMatrix;
uniform vec4 _WindData;  // direction in x and z, power, speed
uniform float _RoleCount;
uniform vec4 _RolesPosition[10];  // with the radius

float BladeValue() { return _GrassData[gl_InstanceID / 4][gl_InstanceID % 4]; }
vec3 BladeRoot() { return morvex_ObjectToWorld[3].xyz; }

vec3 GroundColor() {
    return textureLod(_BakedGroundTexture, (_WorldPosToBakedMapMatrix * vec4(BladeRoot(), 1.0)).xy, 0.0).rgb;
}

// In the world, bent by the wind and away from the roles. The root stays, and the blade does not stretch.
vec3 BladePosition() {
    vec3 root = BladeRoot();
    float gust = sin(morvex_Time.x * _WindData.w * 6.283 - dot(root.xz, _WindData.xy) * 0.9 + BladeValue() * 3.0);
    vec2 lean = _WindData.xy * _WindData.z * (0.6 + gust);
    for (int i = 0; i < int(_RoleCount); ++i) {
        vec3 away = root - _RolesPosition[i].xyz;
        float push = 1.0 - smoothstep(0.6, 1.8, length(away) / max(_RolesPosition[i].w, 1e-4));
        lean += away.xz / max(length(away.xz), 1e-4) * push * 2.5;
    }
    vec3 upright = WorldPosition() - root;
    return root + vec3(upright.x, 0.0, upright.z) + upright.y * normalize(vec3(lean * a_position.y, 1.0).xzy);
}
#endif
