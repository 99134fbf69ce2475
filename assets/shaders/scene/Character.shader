@shader Qmr/Vexa Charactor

#include "character.glsl"
