#include "app/FirstScene.h"

#include "app/AppRoot.h"
#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Tavlo {

using namespace Morvex;

void LoadFirstScene() {
    Utility::CopyDirectory(Application::packagePath(), Utility::GetRuntimeFilesPath(), "*");
    const Ref<GameObject> root = GameObject::New("AppRoot");
    root->SetTag("AppRoot");
    DontDestroyOnLoad(root);
    root->AddComponent<AppRoot>();
}

}  // namespace Tavlo
