@shader Tavlo/Mirror
@tag RenderType Opaque
@property _ReflectionTex texture gray
@property _Color color 1 1 1 1

// For a MirrorReflection, whose texture lines up with the viewing camera's picture.

#include "morvex.glsl"

varying vec3 v_screen;

@pass
@vertex
void main() {
    gl_Position = ClipPosition();
    v_screen = gl_Position.xyw;
}
@fragment
uniform sampler2D _ReflectionTex;
uniform vec4 _Color;

void main() { o_color = vec4(texture(_ReflectionTex, v_screen.xy / v_screen.z * 0.5 + 0.5).rgb, 1.0) * _Color; }
