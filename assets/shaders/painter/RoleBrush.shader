@shader Qmr/Painter/Role Brush

#include "brush.glsl"

@pass
@vertex
void main() { PassStamp(a_uv0.xy); }
@fragment
void main() { o_color = Stamp(); }
