/*
 * Replaces one character with another over a set time, with at most one transition running per id.
 * Create either queues a request or makes an object whose Dissolver runs it. OnLateUpdate advances
 * the progress and disables the component at the end, and OnDisable then restores the renderers,
 * starts the waiting request, calls back and destroys the object. The running record is shared
 * between the component and the service's map, which lets Create speed up a transition already
 * under way.
 */
#include "render/screen/Dissolver.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "render/shading/ShaderHelper.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kCharacterShader = "Qmr/Vexa Charactor";
constexpr std::string_view kKeyword = "_DISSOLVE";
constexpr float kHurry = 5;

// For each id, waiting holds a single request. A newer one overwrites it, and the callback of the
// overwritten request is never called.
struct Transitions {
    std::map<int, std::shared_ptr<DissolverData>> activing;
    std::map<int, DissolverData> waiting;
};

std::vector<Ref<SkinnedMeshRenderer>> RenderersOf(const Ref<GameObject>& character) {
    return character ? character->GetComponentsInChildren<SkinnedMeshRenderer>()
                     : std::vector<Ref<SkinnedMeshRenderer>>();
}

/// False for a renderer whose shader cannot dissolve.
bool PrepareToDissolve(Renderer& renderer) {
    if (!UsesShader(renderer.sharedMaterial(), kCharacterShader)) return false;
    // This is the shared material, so the setting reaches everything else that uses it, and
    // nothing here turns it back.
    renderer.sharedMaterial()->SetEnableInstancing(true);
    return true;
}

void SetDissolving(Renderer& renderer, bool dissolving) {
    if (const Ref<Material> own = renderer.material()) own->SetKeyword(kKeyword, dissolving);
}

}  // namespace

void Dissolver::Create(const Ref<GameObject>& gameObject1, const Ref<GameObject>& gameObject2, const Ref<Material>& mat,
                       float life, int id, DissolverFinisCallBack callback) {
    Transitions& transitions = Service<Transitions>();
    DissolverData request{id, gameObject1, gameObject2, mat, std::move(callback), life};
    // A new id gets a null entry here. The reference points into the map, so assigning to it below
    // files the transition before Init runs.
    std::shared_ptr<DissolverData>& running = transitions.activing[id];
    if (running) {
        transitions.waiting[id] = std::move(request);
        // The factor applies once per request: a two-second transition advances 0.5 a second, then
        // 2.5 after one further request and 12.5 after two.
        running->speed *= kHurry;
        return;
    }
    running = std::make_shared<DissolverData>(std::move(request));
    GameObject::New("Dissolver")->AddComponent<Dissolver>()->Init(running);
    if (gameObject1 && gameObject2)
        FixAnimator(gameObject1->GetComponentInChildren<Animator>(), gameObject2->GetComponentInChildren<Animator>(),
                    0);
}

void Dissolver::Init(std::shared_ptr<DissolverData> transition) {
    data = std::move(transition);
    // The floor keeps the division finite. A life of 0 gives a speed of about a million, which
    // ends the transition in practically the first frame that takes any time.
    data->life = std::max(0.000001f, data->life);
    data->speed = 1 / data->life;
    // Without a material the lists stay empty, so RestoreRenderers later has nothing to undo.
    if (!data->mat) return;

    for (const auto& renderer : RenderersOf(data->gameObject2)) {
        if (PrepareToDissolve(*renderer)) {
            renderer->materials();
            AppendMaterial(*renderer, data->mat);
            skinnedMeshRenderers1.push_back(renderer);
        } else if (renderer->enabled()) {
            renderer->SetEnabled(false);
            skinnedMeshRenderersHide.push_back(renderer);
        }
    }
    for (const auto& renderer : RenderersOf(data->gameObject1)) {
        if (PrepareToDissolve(*renderer)) skinnedMeshRenderers0.push_back(renderer);
    }
}

// Carries the playing animation over at the same normalized time, so a clip that is halfway
// through goes on from halfway. It works by name: only a clip called the same as the current state
// is played.
void Dissolver::FixAnimator(const Ref<Animator>& a1, const Ref<Animator>& a2, int layer) {
    if (!a1 || !a2) return;
    const AnimatorStateInfo state = a1->GetCurrentAnimatorStateInfo(layer);
    for (const AnimatorClipInfo& info : a1->GetCurrentAnimatorClipInfo(layer)) {
        if (info.clip && state.IsName(info.clip->name())) a2->Play(info.clip->name(), layer, state.normalizedTime);
    }
}

void Dissolver::OnLateUpdate() {
    if (data && data->gameObject2) data->gameObject2->SetActive(true);
    if (!data) return;  // a hook of the waking character may have ended the transition
    // Disabling the component is how a transition ends, as OnDisable does all the finishing.
    if (!data->gameObject1 || !data->gameObject2) return SetEnabled(false);

    const Transform& outgoing = *data->gameObject1->transform();
    Transform& incoming = *data->gameObject2->transform();
    // Repeated every frame, so the incoming character follows an outgoing one that is still
    // moving.
    incoming.SetLocalScale(outgoing.localScale());
    incoming.SetForward(outgoing.forward());
    incoming.SetPosition(outgoing.position());

    curTime += Time::deltaTime() * data->speed;
    // Written as a negation so that a NaN progress, which fails every comparison, also ends the
    // transition instead of keeping it alive forever.
    if (!(curTime <= 1)) return SetEnabled(false);
    if (!data->mat) return;
    data->mat->SetEnableInstancing(true);
    ShowProgress(skinnedMeshRenderers1, true);
    ShowProgress(skinnedMeshRenderers0, false);
}

// Both characters get the same cutoff, and only the inversion flag differs: 1 for the incoming, 0
// for the outgoing.
void Dissolver::ShowProgress(const Renderers& renderers, bool incoming) const {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        SetDissolving(*renderer, true);
        renderer->propertyBlock().SetFloat("_DissolveCutoff", curTime);
        renderer->propertyBlock().SetInt("_DissolveHeightInv", incoming);
    }
}

void Dissolver::RestoreRenderers() const {
    for (const auto& renderer : skinnedMeshRenderers1) {
        if (!renderer) continue;
        RemoveMaterial(*renderer, data->mat);
        SetDissolving(*renderer, false);
    }
    for (const auto& renderer : skinnedMeshRenderers0) {
        if (renderer) SetDissolving(*renderer, false);
    }
    for (const auto& renderer : skinnedMeshRenderersHide) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void Dissolver::OnDisable() {
    // Null when Init has not run or the transition has already been finished, so a second call
    // does nothing.
    if (!data) return;
    // With nothing to take its place, the outgoing character stays.
    if (data->gameObject1 && data->gameObject2) data->gameObject1->SetActive(false);
    // Must come before the record is moved out of data, because it reads data->mat.
    RestoreRenderers();

    const std::shared_ptr<DissolverData> finished = std::move(data);
    Transitions& transitions = Service<Transitions>();
    // The id has to be free before Create is called below, or the waiting request would find a
    // transition running and be queued again.
    transitions.activing.erase(finished->id);
    if (const auto queued = transitions.waiting.extract(finished->id)) {
        const DissolverData& next = queued.mapped();
        Guarded([&] { Create(next.gameObject1, next.gameObject2, next.mat, next.life, next.id, next.callback); });
    }
    // By now a waiting transition has started, so the callback may already find it running under
    // the same id.
    Guarded(finished->callback);
    // Last, because it destroys the object that carries this component.
    DestroyImmediate(gameObject());
}

}  // namespace Tavlo
