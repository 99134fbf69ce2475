@shader Tavlo/Standard_Character

#include "character.glsl"
