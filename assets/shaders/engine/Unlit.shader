@shader Morvex/Unlit

#include "surface.glsl"

@pass
@vertex
void main() { PassSurface(); }
@fragment
void main() { o_color = Albedo(); }
