// Lets the masks of a UI panel clip a model that is shown among its widgets.

#ifdef FRAGMENT
uniform vec4 _ClipRect;  // xMin, yMin, xMax, yMax in the world
uniform float _UseUIRectClip;

void ClipToUIRect(vec3 position) {
    bool outside = any(lessThan(position.xy, _ClipRect.xy)) || any(greaterThan(position.xy, _ClipRect.zw));
    if (_UseUIRectClip > 0.5 && outside) discard;
}
#endif
