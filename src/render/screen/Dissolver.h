#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Animator;
class Material;
class SkinnedMeshRenderer;
}  // namespace Morvex

namespace Tavlo {

using DissolverFinisCallBack = Morvex::Callback<void()>;

struct DissolverData {
    int id = 0;
    Morvex::Ref<Morvex::GameObject> gameObject1;  // outgoing
    Morvex::Ref<Morvex::GameObject> gameObject2;  // incoming
    Morvex::Ref<Morvex::Material> mat;
    DissolverFinisCallBack callback;
    float life = 0;   // seconds
    float speed = 0;  // progress per second
};

/// Dissolves one version of a character into another, from the feet up. It has an object of its own, which it destroys
/// when the transition is over or either character is gone.
class Dissolver final : public Morvex::Behaviour {
public:
    /// `mat` is drawn over the incoming character meanwhile; without it they are just exchanged at the end. While a
    /// transition of this id runs, that one is hurried and the latest request waits for it.
    static void Create(const Morvex::Ref<Morvex::GameObject>& gameObject1,
                       const Morvex::Ref<Morvex::GameObject>& gameObject2, const Morvex::Ref<Morvex::Material>& mat,
                       float life, int id, DissolverFinisCallBack callback = {});

private:
    using Renderers = std::vector<Morvex::Ref<Morvex::SkinnedMeshRenderer>>;

    static void FixAnimator(const Morvex::Ref<Morvex::Animator>& a1, const Morvex::Ref<Morvex::Animator>& a2,
                            int layer);
    void Init(std::shared_ptr<DissolverData> transition);
    void OnLateUpdate() override;
    void OnDisable() override;
    void ShowProgress(const Renderers& renderers, bool incoming) const;
    void RestoreRenderers() const;

    std::shared_ptr<DissolverData> data;
    float curTime = 0;                   // from 0 to 1
    Renderers skinnedMeshRenderers0;     // outgoing
    Renderers skinnedMeshRenderers1;     // incoming
    Renderers skinnedMeshRenderersHide;  // incoming, with a shader that cannot dissolve
};

}  // namespace Tavlo
