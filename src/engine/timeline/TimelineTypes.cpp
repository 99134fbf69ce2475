/*
 * Makes PlayableDirector known as a component type and has ".timeline.json" files imported as
 * TimelineAsset records.
 */
#include "engine/timeline/TimelineTypes.h"

#include "engine/assets/RecordImporter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/timeline/PlayableDirector.h"

namespace Morvex {

void RegisterTimelineTypes(ComponentTypes& types) {
    types.Add<PlayableDirector>("PlayableDirector");
    Service<AssetImporters>().Add(".timeline.json", ImportRecord<TimelineAsset>);
}

}  // namespace Morvex
