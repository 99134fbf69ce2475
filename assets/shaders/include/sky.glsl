// For a sky box: the render state and the vertex stage, which gives the direction that each pixel looks in.

#include "morvex.glsl"

@queue Background
@cull Off
@zwrite Off

varying vec3 v_direction;

#ifdef VERTEX
void main() {
    vec2 clip = a_position.xy * 2.0;
    vec2 slope = (clip + morvex_MatrixP[2].xy) / vec2(morvex_MatrixP[0].x, morvex_MatrixP[1].y);
    v_direction = vec3(morvex_ProjectionParams.z > 0.5 ? clip : slope, -1.0) * mat3(morvex_MatrixV);
    gl_Position = vec4(clip, 1.0, 1.0);
}
#endif
