@shader Sample/Grass
@property _TipColor color 0.75 0.9 0.42 1
@cull Off

#include "grass.glsl"
#include "scene.glsl"

varying vec3 v_position;
varying vec3 v_color;

@pass
@vertex
uniform vec4 _TipColor;

// The root has the colour of the ground, so that the lawn has no edge.
void main() {
    v_position = BladePosition();
    v_color = mix(GroundColor() * 0.88, _TipColor.rgb, a_position.y * BladeValue() * 0.6);
    gl_Position = WorldToClip(v_position);
}
@fragment
void main() {
    const vec3 up = vec3(0.0, 1.0, 0.0);
    o_color = vec4(SceneFog(v_color * SceneLight(AmbientLight(up), v_position, up), v_position), 1.0);
}
