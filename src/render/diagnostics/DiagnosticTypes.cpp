/*
 * Adds the diagnostic and test components to the caller's component table under their text names,
 * and one importer for timeline clips to the shared importer service.
 */
#include "render/diagnostics/DiagnosticTypes.h"

#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"
#include "render/diagnostics/FPS.h"
#include "render/diagnostics/ScenePreviewController.h"
#include "render/diagnostics/TestComponents.h"

namespace Tavlo {

void RegisterDiagnosticTypes(Morvex::ComponentTypes& types) {
    types.Add<FPS>("FPS");
    types.Add<FPSCheck>("FPSCheck");
    types.Add<ScenePreviewController>("ScenePreviewController");
    types.Add<SwimTest>("SwimTest");
    types.Add<CameraDepthOnOffTest>("CameraDepthOnOffTest");
    types.Add<CameraRotControllerTest>("CameraRotControllerTest");
    types.Add<LabelDemo>("LabelDemo");
    types.Add<MakeEditorWindowUpdate>("MakeEditorWindowUpdate");
    // The clip is an asset, so it is registered by file ending and not in `types`.
    Morvex::Service<Morvex::AssetImporters>().Add(".playable.json", Morvex::ImportRecord<MyPlayableAsset>);
}

}  // namespace Tavlo
