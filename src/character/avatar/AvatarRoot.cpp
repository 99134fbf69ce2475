/*
 * Lets separately made meshes share one skeleton by matching bone names. The root builds its name
 * lookup on first use, and each part asks it for its bones when enabled, then hands them to its
 * renderer.
 */
#include "character/avatar/AvatarRoot.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/SpringBone.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void AvatarRoot::Describe(Fields<AvatarRoot>& fields) {
    fields.Add("_bones", &AvatarRoot::_bones);
    fields.Add("_rootBone", &AvatarRoot::_rootBone);
}

void AvatarRoot::GenerateBoneDic() {
    // An empty map still counts as built, so a skeleton without bones is not scanned again at each
    // lookup.
    _boneDic.emplace();
    for (const Ref<Transform>& bone : _bones) {
        if (bone) (*_boneDic)[bone->name()] = bone;
    }
}

Ref<Transform> AvatarRoot::FindBone(const std::string& boneName) {
    if (!_boneDic) GenerateBoneDic();
    const auto found = _boneDic->find(boneName);
    return found == _boneDic->end() ? nullptr : found->second;
}

void AvatarRoot::SetDynamicBonesEnabled(bool enabled) {
    for (const Ref<Transform>& bone : _bones) {
        // Empty entries and bones without a spring are passed over.
        if (const auto spring = bone ? bone->GetComponent<SpringBone>() : nullptr) spring->SetEnabled(enabled);
    }
}

void AvatarPart::Describe(Fields<AvatarPart>& fields) {
    fields.Add("_skinnedMeshRenderer", &AvatarPart::_skinnedMeshRenderer);
    fields.Add("_boneNames", &AvatarPart::_boneNames);
    fields.Add("_rootBoneName", &AvatarPart::_rootBoneName);
}

void AvatarPart::OnEnable() {
    const Ref<AvatarRoot> root = GetComponentInParent<AvatarRoot>();
    // A part that a script has just added has no renderer yet.
    if (!root || !_skinnedMeshRenderer) return;
    std::vector<Ref<Transform>> bones;
    // A name that is not found still adds an empty entry. Skipping it would shift all later bones
    // against the mesh's bind poses.
    for (const std::string& boneName : _boneNames) bones.push_back(root->FindBone(boneName));
    _skinnedMeshRenderer->SetBones(std::move(bones));
    _skinnedMeshRenderer->SetRootBone(_rootBoneName.empty() ? nullptr : root->FindBone(_rootBoneName));
}

}  // namespace Tavlo
