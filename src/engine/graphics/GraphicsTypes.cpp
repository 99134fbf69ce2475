/*
 * Registers the graphics components with a ComponentTypes, pairing every class with a name.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Terrain.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

// The names are plain strings that happen to match the classes, so renaming a class leaves the
// registered name as it was.
void RegisterGraphicsTypes(ComponentTypes& types) {
    types.Add<Camera>("Camera");
    types.Add<Light>("Light");
    types.Add<MeshFilter>("MeshFilter");
    types.Add<MeshRenderer>("MeshRenderer");
    types.Add<SceneLighting>("SceneLighting");
    types.Add<Skybox>("Skybox");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<Terrain>("Terrain");
}

}  // namespace Morvex
