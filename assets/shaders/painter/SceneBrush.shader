@shader Qmr/Painter/Scene Brush
@property _MainTex texture clear

#include "brush.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

#ifdef VERTEX
void FillTarget() { gl_Position = vec4(a_position.xy * 2.0, 0.0, 1.0); }
#endif

@pass Stamp
@vertex
uniform vec4 _DecalScaleOffset;
void main() { PassStamp(Tile(a_uv1.xy, _DecalScaleOffset)); }
@fragment
void main() { o_color = Stamp(); }

@pass Copy
@blend One Zero
@vertex
void main() { FillTarget(); }
@fragment
void main() { o_color = texture(_MainTex, ScreenUV()); }

// Wet paint thins, and runs on from the neighbours that lie higher. On level ground it only seeps.
@pass Flow
@blend One Zero
@vertex
void main() { FillTarget(); }
@fragment
uniform sampler2D QmrDecalDepthTexture;

void main() {
    const vec2 kNeighbours[4] = vec2[](vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1));
    vec2 here = ScreenUV();
    float height = texture(QmrDecalDepthTexture, here).r;
    vec4 paint = texture(_MainTex, here) * 0.7;
    for (int i = 0; i < 4; ++i) {
        vec2 there = here + kNeighbours[i] * _MainTex_TexelSize.xy;
        float drop = texture(QmrDecalDepthTexture, there).r - height;
        vec4 inflow = texture(_MainTex, there) * (drop > 0.0 ? 0.9 : drop < 0.0 ? 0.0 : 0.25);
        if (inflow.a > paint.a) paint = inflow;
    }
    o_color = paint;
}

@pass Settle
@vertex
void main() { FillTarget(); }
@fragment
void main() { o_color = texture(_MainTex, ScreenUV()); }
