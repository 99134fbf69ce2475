@shader Tavlo/UI/Default

#include "ui.glsl"

@pass
@vertex
void main() { PassUI(a_position); }
@fragment
void main() { o_color = Masked(UIColor()); }
