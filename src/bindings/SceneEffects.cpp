#include "bindings/Binding.h"
#include "engine/rig/VirtualCamera.h"
#include "render/diagnostics/FPS.h"
#include "render/effects/DidadScenePosEffect.h"
#include "render/effects/SceneObjectControl.h"
#include "render/effects/SceneObjectLocator.h"

namespace Tavlo {

void BindSceneEffects(const Modules& modules) {
    modules.globals.Class<DidadScenePosEffect>("DidadScenePosEffect")
        .Constructor<>()
        .Method("Init",
                [](DidadScenePosEffect& self, Transform& tra, CameraGroup& group, const Ref<Transform>& mainCamera,
                   int defaultIndex) { self.Init(tra, &group, mainCamera, defaultIndex); })
        .Method("ChangeStates", &DidadScenePosEffect::ChangeStates)
        .Method("Release", &DidadScenePosEffect::Release)
        .Field("m_people", &DidadScenePosEffect::m_people);

    modules.tavlo.Class<SceneObjectLocator, Behaviour>("SceneObjectLocator")
        .Static("GetNodes", &SceneObjectLocator::GetNodes)
        .Static("GetNode", &SceneObjectLocator::GetNode)
        .Static("GetNodeByName", &SceneObjectLocator::GetNodeByName);

    modules.tavlo.Class<SceneObjectControlGroup, Behaviour>("SceneObjectControlGroup")
        .Method("SetState", &SceneObjectControlGroup::SetState);
    modules.tavlo.Class<FPS, Behaviour>("FPS");
}

}  // namespace Tavlo
