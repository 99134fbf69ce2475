/*
 * Gives a mirror its picture by rendering the scene again from behind its plane, just before a
 * camera draws the mirror. One viewer is elected per mirror; for it, a hidden camera takes over
 * the viewer's settings, gets a reflected view and renders into a texture, which then goes to the
 * mirror's materials. A flag shared by all mirrors stops a mirror's render from starting another.
 */
#include "render/reflections/MirrorReflection.h"

#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr PropertyId kReflectionTex = "_ReflectionTex";

struct Mirrors {
    bool s_InsideRendering = false;
};

/// The state of a mirror's render, which ends with the scope even when that throws.
class MirroredScope {
public:
    MirroredScope() {
        Service<Mirrors>().s_InsideRendering = true;
        // A reflection reverses the winding of triangles, so without the flip the back faces would
        // be drawn.
        Graphics::SetInvertCulling(!_wasInverted);
    }
    ~MirroredScope() {
        Graphics::SetInvertCulling(_wasInverted);
        Service<Mirrors>().s_InsideRendering = false;
    }

private:
    // Read before the constructor's body changes the setting, so the destructor can put back what
    // was there.
    bool _wasInverted = Graphics::invertCulling();
};

}  // namespace

// Moves a point by twice its distance to the plane, against the normal, which must have length 1.
// For a plane at height 1 (normal up, distance -1), a point at height 3 goes to 3 - 2 * (3 - 1) =
// -1.
Matrix4x4 ReflectionMatrix(const Plane& plane) {
    return Matrix4x4(1) - 2.f * glm::outerProduct(Vector4(plane.normal, 0), Vector4(plane.normal, plane.distance));
}

void MirrorReflection::Describe(Fields<MirrorReflection>& fields) {
    fields.Add("m_OverrideCamSetting", &MirrorReflection::m_OverrideCamSetting);
    fields.Add("m_ClearFlags", &MirrorReflection::m_ClearFlags);
    fields.Add("m_Background", &MirrorReflection::m_Background);
    fields.Add("m_TextureSize", &MirrorReflection::m_TextureSize);
    fields.Add("m_ClipPlaneOffset", &MirrorReflection::m_ClipPlaneOffset);
    fields.Add("m_ReflectLayers", &MirrorReflection::m_ReflectLayers);
}

void MirrorReflection::OnWillRenderObject() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const Ref<Camera> viewer = Camera::current();
    if (!renderer || !renderer->enabled() || !renderer->sharedMaterial() || !viewer) return;
    // Before the election, which a mirror's own camera or a shadow's must not win.
    if (Service<Mirrors>().s_InsideRendering || viewer->shadowCastersOnly || !Elect(viewer)) return;

    const MirroredScope scope;
    FitTexture();
    Camera& camera = ReflectionCameraFor(viewer);
    CopySettings(*viewer, camera);
    Aim(*viewer, camera);
    camera.cullingMask = m_ReflectLayers;
    camera.targetTexture = m_ReflectionTexture;
    camera.Render();

    for (const Ref<Material>& material : renderer->sharedMaterials()) {
        // Materials without the property are left untouched.
        if (material && material->HasProperty(kReflectionTex))
            material->SetTexture(kReflectionTex, m_ReflectionTexture);
    }
}

// Keeps the mirror to one viewer, as it has a single texture.
bool MirrorReflection::Elect(const Ref<Camera>& viewer) {
    // One that renders only on request, such as that of a water reflection, gives way to one that renders each frame.
    const auto rank = [](const Camera& camera) { return std::pair(camera.enabled(), camera.depth); };
    Ref<Camera>& elected = m_HasRenderedGameCamera;
    // Pairs compare the enabled flag first, then the depth: an enabled camera of depth 0 beats a
    // disabled one of depth 5. On a tie the elected one stays, so equals do not take turns. One
    // whose object is gone or inactive loses its place to whoever asks next.
    if (!elected || !elected->gameObject()->activeInHierarchy() || rank(*viewer) > rank(*elected)) elected = viewer;
    return elected == viewer;
}

void MirrorReflection::FitTexture() {
    if (m_ReflectionTexture && m_ReflectionTexture->width() == m_TextureSize) return;
    DestroyImmediate(m_ReflectionTexture);
    m_ReflectionTexture = Create<RenderTexture>(m_TextureSize, m_TextureSize, 16);
    m_ReflectionTexture->SetName(fmt::format("__MirrorReflection{}", GetInstanceID()));
}

// Keeps one camera for each viewer. The lookup leaves an empty entry for a new viewer, which is
// filled below.
Camera& MirrorReflection::ReflectionCameraFor(const Ref<Camera>& viewer) {
    if (const Ref<Camera>& known = m_ReflectionCameras[viewer]) return *known;
    const Ref<GameObject> object =
        GameObject::New(fmt::format("Mirror Refl Camera id{} for {}", GetInstanceID(), viewer->GetInstanceID()));
    const Ref<Camera> camera = m_ReflectionCameras[viewer] = object->AddComponent<Camera>();
    object->AddComponent<Skybox>();
    // It draws when asked, not by itself each frame.
    camera->SetEnabled(false);
    Log::Info("Create reflection camera {}------{}", viewer->name(), object->name());
    return *camera;
}

void MirrorReflection::CopySettings(const Camera& source, Camera& destination) const {
    destination.clearFlags = m_OverrideCamSetting ? m_ClearFlags : source.clearFlags;
    destination.backgroundColor = m_OverrideCamSetting ? m_Background : source.backgroundColor;
    // A viewer without a sky of its own leaves the material at none, and the component is then
    // disabled so that no sky from an earlier copy lingers.
    if (!m_OverrideCamSetting && source.clearFlags == CameraClearFlags::Skybox) {
        const Ref<Skybox> from = source.GetComponent<Skybox>(), to = destination.GetComponent<Skybox>();
        to->material = from ? from->material : nullptr;
        to->SetEnabled(to->material != nullptr);
    }
    destination.farClipPlane = source.farClipPlane;
    destination.nearClipPlane = source.nearClipPlane;
    destination.orthographic = source.orthographic;
    destination.fieldOfView = source.fieldOfView;
    destination.SetAspect(source.aspect());
    destination.orthographicSize = source.orthographicSize;
}

void MirrorReflection::Aim(const Camera& viewer, Camera& camera) const {
    // The offset shifts the plane along the normal, for the reflection and the clipping alike.
    const Vector3 normal = transform()->up(), onPlane = transform()->position() + normal * m_ClipPlaneOffset;
    const Matrix4x4 reflection = ReflectionMatrix(Plane::Through(onPlane, normal));
    // Read from right to left: a world point is mirrored first and then seen through the viewer's
    // eyes.
    const Matrix4x4 view = viewer.worldToCameraMatrix() * reflection;
    // With the mirror as its near plane, nothing behind it gets into the picture.
    const Plane clip =
        Plane::Through(Math::MultiplyPoint(view, onPlane), Math::Normalized(Math::MultiplyVector(view, normal)));
    camera.SetWorldToCameraMatrix(view);
    // The clip plane is given in the space of the reflected view, since the projection works on
    // points already taken there.
    camera.SetProjectionMatrix(viewer.CalculateObliqueMatrix({clip.normal, clip.distance}));

    const Vector3 angles = viewer.transform()->eulerAngles();
    // The matrices above shape the picture; the transform follows so that the camera's position is
    // the mirrored one too.
    camera.transform()->SetPosition(Math::MultiplyPoint(reflection, viewer.transform()->position()));
    camera.transform()->SetEulerAngles({0, angles.y, angles.z});
}

void MirrorReflection::OnDisable() {
    DestroyImmediate(m_ReflectionTexture);
    // The map is emptied before the cameras are destroyed, so no entry is left that names one of
    // them.
    for (const auto& [viewer, camera] : std::exchange(m_ReflectionCameras, {})) {
        if (camera) DestroyImmediate(camera->gameObject());
    }
    // The next enabling holds a new election.
    m_HasRenderedGameCamera = nullptr;
}

}  // namespace Tavlo
