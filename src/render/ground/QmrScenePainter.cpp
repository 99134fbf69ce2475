/*
 * Stamps brush strokes into a decal texture that the ground meshes share, and lets fresh paint run
 * for a short while afterwards. Paint draws the mesh into the decal texture and into the newer of
 * two wet-paint textures. While a stroke is fresh, OnUpdate calls Flow at intervals, which moves
 * the wet paint on and lays the result into the decal texture. Once kFlowDuration has passed
 * without a stroke, the wet paint is wiped and the decals stay.
 */
#include "render/ground/QmrScenePainter.h"

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr PropertyId kKeyword = "GLOBAL_DECAL_PAINTER";
constexpr int kDecalSize = 1024;
constexpr int kHeightSize = 512;
constexpr float kFlowDuration = 0.7f;
constexpr float kHalfFlowInterval = 0.07f;

// Pass numbers inside the brush shader. A material assigned to `mat` must have its passes in this
// order.
enum BrushPass { kStampPass = 0, kFlowPass = 2, kSettlePass = 3 };

struct CurrentPainter {
    Ref<QmrScenePainter> painter;
};

}  // namespace

void QmrScenePainter::Describe(Fields<QmrScenePainter>& fields) {
    fields.Add("paintLayer", &QmrScenePainter::paintLayer);
    fields.Add("_Metallic", &QmrScenePainter::_Metallic);
    fields.Add("Smoonthness", &QmrScenePainter::Smoonthness);
    fields.Add("Glossness", &QmrScenePainter::Glossness);
    fields.Add("Shininess", &QmrScenePainter::Shininess);
    fields.Add("depth", &QmrScenePainter::depth);
    fields.Add("brushShader", &QmrScenePainter::brushShader);
    fields.Add("mat", &QmrScenePainter::mat);
    fields.Add("image", &QmrScenePainter::image);
    fields.Add("image2", &QmrScenePainter::image2);
    fields.Add("rootGround", &QmrScenePainter::rootGround);
    fields.Add("CreateTexture", &QmrScenePainter::CreateTexture);
    fields.Add("worldToDepthMap", &QmrScenePainter::worldToDepthMap);
    fields.Add("developModel", &QmrScenePainter::developModel);
}

// The painter is looked up once and then kept in the service. Painters on objects that are
// inactive in the hierarchy are passed over.
Ref<QmrScenePainter> QmrScenePainter::Instance() {
    Ref<QmrScenePainter>& painter = Service<CurrentPainter>().painter;
    if (painter) return painter;
    for (const Ref<Object>& found : Service<ObjectStore>().FindAll(ObjectType::Of<QmrScenePainter>())) {
        if (found.As<Component>()->gameObject()->activeInHierarchy()) return painter = found.As<QmrScenePainter>();
    }
    return painter = GameObject::New("QmrScenePainter")->AddComponent<QmrScenePainter>();
}

void QmrScenePainter::OnFieldsSet() {
    if (!rootGround || !CreateTexture) return;
    const auto renderers = rootGround->GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return;
    Bounds box = renderers.front()->bounds();
    for (const Ref<Renderer>& renderer : renderers) box.Encapsulate(renderer->bounds());
    // The inverse turns the box into a unit cube around the origin. A flat box from (0, 0, 0) to
    // (100, 0, 50) gets the size (100, 0.1, 50), and its corner (100, 0, 50) lands on (0.5, 0,
    // 0.5). Without the extra height, flat ground would give a zero scale, which has no inverse.
    worldToDepthMap = glm::inverse(Math::TRS(box.center, {}, box.size() + 0.1f * kUp));
    Log::Info("QmrScenePainter: worldToDepthMap = {}", ToJson(worldToDepthMap).Dump());
}

void QmrScenePainter::OnEnable() {
    Shader::EnableKeyword(kKeyword);
    GetGroupTexture();
    UpdatePaintParams();
}

void QmrScenePainter::OnDisable() { Shader::DisableKeyword(kKeyword); }

void QmrScenePainter::OnDestroy() {
    Destroy(globalSceneTexture);
    for (const Ref<RenderTexture>& heights : globalDepthTexture) Destroy(heights);
    // Null when `mat` was assigned from outside, so a material that somebody else owns is left
    // alone.
    Destroy(_ownMaterial);
}

const Ref<RenderTexture>& QmrScenePainter::GetGroupTexture() {
    // The three textures are made together, so this one stands for them all. They outlive
    // OnDisable, which keeps the paint for the next OnEnable.
    if (globalSceneTexture) return globalSceneTexture;
    constexpr auto kSmall = RenderTextureFormat::ARGB4444;
    const auto format = Gpu::SupportsRenderTextureFormat(kSmall) ? kSmall : RenderTextureFormat::Default;
    globalSceneTexture = Create<RenderTexture>(kDecalSize, kDecalSize, 0, format);
    for (Ref<RenderTexture>& heights : globalDepthTexture) {
        heights = Create<RenderTexture>(kHeightSize, kHeightSize, 0, format);
        heights->SetFilterMode(FilterMode::Point);
    }
    Shader::globals().SetTexture("_GlobalDecalTex", globalSceneTexture);
    return globalSceneTexture;
}

void QmrScenePainter::UpdatePaintParams() const {
    Shader::globals().SetVector("_GLOBAL_PAINTER_PARAMS", {_Metallic, Smoonthness, Glossness, Shininess});
}

void QmrScenePainter::Paint(const BrushStroke& stroke, const MeshRenderer& render) {
    const Ref<MeshFilter> filter = render.GetComponent<MeshFilter>();
    Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    // Leaves before the flow state is touched, so a renderer without a mesh does not prolong the
    // flow.
    if (!mesh) return;
    lastHit = Time::unscaledTime();
    lastFlowState = true;
    UpdatePaintParams();

    if (!mat)
        mat = _ownMaterial = Create<Material>(brushShader ? brushShader : Shader::Require("Qmr/Painter/Scene Brush"));
    stroke.ApplyTo(*mat);
    mat->SetVector("_DecalScaleOffset", render.lightmapScaleOffset);

    const RenderStateScope scope;
    // The list is evaluated from left to right, so GetGroupTexture has made the wet-paint textures
    // before the first of them is copied here.
    for (const Ref<RenderTexture>& target : {GetGroupTexture(), globalDepthTexture[0]}) {
        RenderTexture::SetActive(target);
        for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
            Graphics::DrawNow({mesh, mat.get(), render.transform()->localToWorldMatrix(), subMesh, kStampPass});
        }
    }
}

void QmrScenePainter::OnUpdate() {
    UpdatePaintParams();
    if (!lastFlowState) return;

    const RenderStateScope scope;
    if (Time::unscaledTime() - lastHit > kFlowDuration) {
        lastFlowState = false;
        // The second wet-paint texture needs no wipe, since the next Flow draws over it before
        // reading it.
        RenderTexture::SetActive(globalDepthTexture[0]);
        Graphics::Clear(false, true);
    } else if ((updateTime += Time::deltaTime()) > kHalfFlowInterval) {
        updateTime = -kHalfFlowInterval;
        Flow();
    }
}

// Runs only after a Paint that got as far as its mesh, which is why `mat` is set by now.
void QmrScenePainter::Flow() {
    auto& [before, after] = globalDepthTexture;
    PropertySheet& globals = Shader::globals();
    globals.SetTexture("QmrDecalDepthTexture", depth);
    Graphics::Blit(before, after, mat, kFlowPass);
    globals.SetTexture("QmrDecalHeightTexture", after);
    globals.SetTexture("QmrDecalHeightTexture_before", before);
    Graphics::Blit(before, globalSceneTexture, mat, kSettlePass);
    globals.SetTexture("_GlobalDecalTex", globalSceneTexture);

    if (image) image->SetTexture(after);
    if (image2) image2->SetTexture(globalSceneTexture);
    // Makes the result the first texture again, where the next Paint stamps and the next Flow
    // starts.
    std::swap(before, after);
}

}  // namespace Tavlo
