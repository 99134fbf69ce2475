// What the engine gives every shader.

@keywords INSTANCING_ON SKINNING_ON

uniform mat4 morvex_MatrixV;
uniform mat4 morvex_MatrixP;
uniform mat4 morvex_MatrixVP;
uniform vec3 morvex_CameraPosition;
uniform vec4 morvex_ScreenParams;      // the target's width and height, and their inverses
uniform vec4 morvex_ProjectionParams;  // near plane, far plane, 1 when orthographic
uniform vec4 morvex_Time;              // the time, the frame time, the time since the level was loaded
uniform float morvex_ReceiveShadows;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
vec4 WorldToClip(vec3 position) { return morvex_MatrixVP * vec4(position, 1.0); }

// From a value of _CameraDepthTexture to the distance in front of the camera.
float EyeDepth(float depth) {
    float near = morvex_ProjectionParams.x, far = morvex_ProjectionParams.y;
    return morvex_ProjectionParams.z > 0.5 ? mix(near, far, depth) : near * far / mix(far, near, depth);
}

#ifdef VERTEX

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;  // white when the mesh has none
layout(location = 4) in vec4 a_uv0;
layout(location = 5) in vec4 a_uv1;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;

#ifdef INSTANCING_ON
layout(location = 10) in mat4 morvex_ObjectToWorld;
#else
uniform mat4 morvex_ObjectToWorld;
#endif

#ifdef SKINNING_ON
layout(location = 8) in ivec4 a_bones;
layout(location = 9) in vec4 a_weights;
layout(std140) uniform morvex_Skeleton { mat4 morvex_Bones[256]; };
#endif

// For this vertex, with instancing and skinning taken into account.
mat4 ObjectToWorld() {
#ifdef SKINNING_ON
    return morvex_ObjectToWorld * (morvex_Bones[a_bones.x] * a_weights.x + morvex_Bones[a_bones.y] * a_weights.y +
                                   morvex_Bones[a_bones.z] * a_weights.z + morvex_Bones[a_bones.w] * a_weights.w);
#else
    return morvex_ObjectToWorld;
#endif
}

vec3 WorldPosition() { return (ObjectToWorld() * vec4(a_position, 1.0)).xyz; }
vec4 ClipPosition() { return WorldToClip(WorldPosition()); }

// The cofactors keep a normal upright under uneven scale, without an inverse.
vec3 WorldNormal() {
    mat3 m = mat3(ObjectToWorld());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * a_normal) * sign(dot(m[0], cofactors[0]));
}

#else

layout(location = 0) out vec4 o_color;

vec2 ScreenUV() { return gl_FragCoord.xy * morvex_ScreenParams.zw; }

#endif
