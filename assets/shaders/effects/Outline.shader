@shader Tavlo/Effect/Model_Outline
@property _OutlineColor color 0 0 0 1
@property _Outline float 0.02
@cull Front

// The inside of a shell that stands _Outline units off the surface.

#include "morvex.glsl"

@pass
@vertex
uniform float _Outline;

void main() { gl_Position = WorldToClip(WorldPosition() + WorldNormal() * _Outline); }
@fragment
uniform vec4 _OutlineColor;

void main() { o_color = _OutlineColor; }
