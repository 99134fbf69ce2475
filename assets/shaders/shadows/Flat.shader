@shader Tavlo/Actor/ActorDynamicShadow
@queue Transparent
@property _ShadowColor color 0 0 0 0.5
@property _LightDir vector 0 -1 0 0
@property _BaseY float 0
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull Off
@offset -1 -1
@stencil 128 NotEqual Replace 128 128  // a pixel is darkened once, however many triangles fall on it

#include "morvex.glsl"

@pass
@vertex
uniform vec4 _LightDir;
uniform float _BaseY;

// The direction may point along the light or toward it: the line is the same.
void main() {
    vec3 position = WorldPosition();
    vec2 slant = abs(_LightDir.y) > 1e-4 ? _LightDir.xz / _LightDir.y : vec2(0.0);
    position.xz -= slant * max(position.y - _BaseY, 0.0);
    gl_Position = WorldToClip(vec3(position.x, _BaseY + 0.005, position.z));
}
@fragment
uniform vec4 _ShadowColor;

void main() { o_color = _ShadowColor; }
