#include "app/FirstScene.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneRequest.h"

namespace Tavlo {

void LoadFirstScene() { Morvex::LoadScene(Morvex::AssetBundle::BuiltIn(), "Launcher"); }

}  // namespace Tavlo
