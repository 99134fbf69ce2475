/*
 * Reshapes one skinned part by replacing bind poses on its own copy of the mesh, leaving the
 * shared mesh untouched. While enabled it listens to the nearest root above it, first fetching the
 * current poses and then receiving changes one bone at a time. Changes collect in _bindPoses and
 * reach the mesh in the late update.
 */
#include "character/avatar/AvatarBoneAdjustPart.h"

#include "character/avatar/AvatarRoot.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

// For the copy of a live part, whose renderer still shows the original's own mesh.
void AvatarBoneAdjustPart::Describe(Fields<AvatarBoneAdjustPart>& fields) {
    fields.Add("_originalMesh", &AvatarBoneAdjustPart::_originalMesh);
}

void AvatarBoneAdjustPart::OnCreate() {
    const AvatarPart& part = *GetComponent<AvatarPart>();
    _skinnedMeshRenderer = part._skinnedMeshRenderer;
    // A copied part arrives with this field already filled, and its renderer's mesh is then the
    // other part's reshaped copy, not a clean starting point.
    if (!_originalMesh) _originalMesh = _skinnedMeshRenderer->sharedMesh();
    _bindPoses = _originalMesh->bindposes();
    _meshCopy = _originalMesh->Clone();
    _skinnedMeshRenderer->SetSharedMesh(_meshCopy);
    // The shorter list sets the limit: with 5 names and 4 bind poses, indices 0 to 3 are mapped
    // and the fifth name is left out.
    for (size_t i = 0; i < std::min(part._boneNames.size(), _bindPoses.size()); ++i) {
        if (!_boneNameToIndex.emplace(part._boneNames[i], i).second)
            throw Error("{} names the bone \"{}\" twice", name(), part._boneNames[i]);
    }
}

void AvatarBoneAdjustPart::OnEnable() {
    // A pooled part may still carry the shape of the avatar that wore it last.
    if (_originalMesh && _originalMesh->bindposes().size() == _bindPoses.size())
        _bindPoses = _originalMesh->bindposes();
    // Set before the early return, so the restored poses are uploaded even when no root is found.
    _dirty = true;

    _boneAdjustRoot = GetComponentInParent<AvatarBoneAdjustRoot>();
    if (!_boneAdjustRoot) return;
    _boneAdjustRoot->AddBoneAdjustListener(this);
    // Listeners hear about later changes only, so slider values set before this part was enabled
    // must be fetched here.
    for (const auto& [boneName, index] : _boneNameToIndex) {
        if (const auto combiner = _boneAdjustRoot->FindBoneAdjustDataCombiner(boneName))
            _bindPoses[index] = combiner->GetCombinedBindPose();
    }
}

void AvatarBoneAdjustPart::OnDisable() {
    // The exchange clears the link, so a part without a root does nothing and a second call cannot
    // remove it twice.
    if (const auto root = std::exchange(_boneAdjustRoot, nullptr)) root->RemoveBoneAdjustListener(this);
}

void AvatarBoneAdjustPart::OnBoneAdjusted(const std::string& boneName, const Matrix4x4& bindPose) {
    const auto found = _boneNameToIndex.find(boneName);
    if (found == _boneNameToIndex.end()) return;
    _bindPoses[found->second] = bindPose;
    _dirty = true;
}

void AvatarBoneAdjustPart::OnLateUpdate() {
    // Clearing the flag as it is read merges changes: three sliders moved in one frame cause one
    // upload.
    if (!std::exchange(_dirty, false) || !_meshCopy) return;
    _meshCopy->SetBindposes(_bindPoses);
    ++_uploadCount;
}

void AvatarBoneAdjustPart::OnDestroy() {
    // A mesh that other code has assigned since is kept.
    if (_skinnedMeshRenderer && _meshCopy && _skinnedMeshRenderer->sharedMesh() == _meshCopy)
        _skinnedMeshRenderer->SetSharedMesh(_originalMesh);
    DestroyImmediate(_meshCopy);
}

}  // namespace Tavlo
