/*
 * Registers the post-processing components under the names given here, and hands the asset
 * importers a reader for files ending in .profile.json, which become profiles.
 */
#include "engine/postprocess/PostProcessTypes.h"

#include "engine/assets/RecordImporter.h"
#include "engine/postprocess/PostProcessLayer.h"
#include "engine/postprocess/PostProcessVolume.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Transform.h"

namespace Morvex {

void RegisterPostProcessTypes(ComponentTypes& types) {
    types.Add<PostProcessLayer>("PostProcessLayer");
    types.Add<PostProcessVolume>("PostProcessVolume");
    Service<AssetImporters>().Add(".profile.json", ImportRecord<PostProcessProfile>);
}

}  // namespace Morvex
