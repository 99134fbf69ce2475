/*
 * Makes the ground, grass and painting components known to the engine under fixed strings, and
 * ties two file name endings to the functions that import them. The strings stand apart from the
 * C++ names, as "qmr_grass.FPS" shows, so renaming a class does not change its key.
 */
#include "render/ground/GroundTypes.h"

#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"
#include "render/ground/GrassDemo.h"
#include "render/ground/QmrGrasses.h"
#include "render/ground/QmrRolePainter.h"
#include "render/ground/QmrScenePainter.h"
#include "render/ground/TerrainDetailManager.h"

namespace Tavlo {

using namespace Morvex;

void RegisterGroundTypes(ComponentTypes& types) {
    types.Add<QmrGrasses>("QmrGrasses");
    types.Add<QmrGrassCollider>("QmrGrassCollider");
    types.Add<SwitchShader>("SwitchShader");
    types.Add<DemoLightCtrl>("DemoLightCtrl");
    types.Add<MoveRole>("MoveRole");
    types.Add<TerrainDetailManager>("TerrainDetailManager");
    types.Add<TerrainDetailManagerLoader>("TerrainDetailManagerLoader");
    types.Add<CustomTerrain>("CustomTerrain");
    types.Add<QmrScenePainter>("QmrScenePainter");
    types.Add<QmrRolePainter>("QmrRolePainter");
    types.Add<RayCastPaint>("RayCastPaint");
    types.Add<Painter>("Painter");
    types.Add<qmr_grass::FPS>("qmr_grass.FPS");

    // Grass data has its own importer because its tree must be built from the blade list; the
    // cache asset is a plain record.
    Service<AssetImporters>().Add(".grass.json", QmrGrassesData::Import);
    Service<AssetImporters>().Add(".grasscache.json", ImportRecord<GrassCacheInfoScriptableObject>);
}

}  // namespace Tavlo
