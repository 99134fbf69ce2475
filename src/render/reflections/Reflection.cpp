/*
 * Draws the scene from a camera mirrored below a level surface and gives the picture to shaders
 * through global properties. On each late update a reflector settles on a target camera, calls
 * Prepare to ready the texture, the camera and the matrix, and then renders. The reflection camera
 * is kept disabled, so that explicit Render call is what draws it. The texture stays in rt between
 * frames, until the target's size changes or the component is disabled.
 */
#include "render/reflections/Reflection.h"

#include "engine/base/Service.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void QmrCommonResource::CheckRT(const std::string& name, Ref<RenderTexture>& rt, int width, int height, int depth,
                                RenderTextureFormat format, bool minMap) {
    // Only the size is compared, so an existing texture keeps its depth, format and mip levels
    // whatever is passed for them.
    if (rt && (rt->width() != width || rt->height() != height)) {
        Log::Error("rebuild target  texture");
        SafeRelease(rt);
    }
    if (rt) return;
    rt = Create<RenderTexture>(width, height, depth, format);
    // Five levels take a 960 x 540 texture down to 60 x 33.
    rt->SetMipLevels(minMap ? 5 : 1);
    rt->SetName(name);
}

void QmrCommonResource::SafeRelease(Ref<RenderTexture>& rt) { DestroyImmediate(std::exchange(rt, nullptr)); }

void PlanarReflection::Describe(Fields<PlanarReflection>& fields) {
    fields.Add("textureSise", &PlanarReflection::textureSise);
    fields.Add("targetCamera", &PlanarReflection::targetCamera);
    fields.Add("reflectionCamera", &PlanarReflection::reflectionCamera);
    fields.Add("cullMark", &PlanarReflection::cullMark);
}

void PlanarReflection::Prepare(RenderTextureFormat format) {
    static const std::string kTextureName = "_QmrReflectionTexture";
    if (!reflectionCamera) reflectionCamera = GameObject::New("Reflection Camera", transform())->AddComponent<Camera>();
    // The enum's value is the divisor itself: a 1920 x 1080 viewer with s2 gets 640 x 360. The
    // lower bound keeps a stored 0 from dividing by zero.
    const int divisor = std::max(1, static_cast<int>(textureSise));
    QmrCommonResource::CheckRT(kTextureName, rt, std::max(1, targetCamera->pixelWidth() / divisor),
                               std::max(1, targetCamera->pixelHeight() / divisor), 16, format, true);

    Camera& camera = *reflectionCamera;
    Transform& place = *camera.transform();
    if (place.parent() != transform()) place.SetParent(transform());
    // The copy must come before the lines below, which replace the target, viewport, mask and
    // enabled state it may bring along.
    camera.CopyFrom(*targetCamera);
    camera.targetTexture = rt;
    camera.rect = {0, 0, 1, 1};  // the texture stands for the viewport alone
    camera.cullingMask = cullMark;
    camera.SetEnabled(false);

    const Vector3 mirror(1, -1, 1);
    // The position is mirrored in this object's space, which is why the camera has to be its
    // child: (2, 5, -3) becomes (2, -5, -3).
    place.SetLocalPosition(transform()->InverseTransformPoint(targetCamera->transform()->position()) * mirror);
    place.SetForward(targetCamera->transform()->forward() * mirror);
    // Read only after the camera is placed, since the matrix is built from its transform.
    Shader::globals().SetMatrix("_QmrReflectionMatrix", camera.projectionMatrix() * place.worldToLocalMatrix());
    Shader::globals().SetTexture("_QmrReflectionTex", rt);
}

void PlanarReflection::OnDisable() {
    // The camera lets go of the texture before it is destroyed. The camera itself stays for the
    // next Prepare.
    if (reflectionCamera) reflectionCamera->targetTexture = nullptr;
    QmrCommonResource::SafeRelease(rt);
}

void Reflection::OnEnable() { QmrCommonResource::SafeRelease(rt); }

void Reflection::OnLateUpdate() {
    const bool enableRef = Service<Shared>().enableRef;
    // Set before the early returns, so shaders learn of the switch even in frames that render no
    // reflection.
    Shader::globals().SetInt("_SimpleReflection", !enableRef);
    if (!enableRef) return;
    if (!targetCamera) targetCamera = Camera::main();
    if (!targetCamera || !targetCamera->gameObject()->activeInHierarchy()) return;
    if (targetCamera->pixelWidth() == 0 || targetCamera->pixelHeight() == 0) return;

    // Brings the world scale to 1, so that local distances in Prepare match world ones. With a
    // local scale of 3 under a parent of 2, 3 / 6 leaves 0.5. The absolute value preserves the
    // sign, and the small bound avoids dividing by zero.
    transform()->SetLocalScale(transform()->localScale() / glm::max(glm::abs(transform()->lossyScale()), 1e-8f));
    Prepare(RenderTextureFormat::ARGB32);
    reflectionCamera->depthTextureMode = DepthTextureMode::None;
    reflectionCamera->Render();
}

void ReflectionCurrent::Describe(Fields<ReflectionCurrent>& fields) {
    fields.Inherit<PlanarReflection>();
    fields.Add("mat", &ReflectionCurrent::mat);
}

void ReflectionCurrent::OnLateUpdate() {
    if (!targetCamera) targetCamera = Camera::main();
    if (!targetCamera) {
        const Ref<Camera> current = Camera::current();
        return Log::Info("The reflection has no camera to follow; rendering now: {}",
                         current ? current->name() : "none");
    }
    Prepare(RenderTextureFormat::Default);
    // Handed over each frame, because Prepare may just have replaced the texture.
    if (mat) mat->SetTexture("_ReflectionTex", rt);
    targetCamera->depthTextureMode = DepthTextureMode::Depth;
    reflectionCamera->Render();
}

}  // namespace Tavlo
