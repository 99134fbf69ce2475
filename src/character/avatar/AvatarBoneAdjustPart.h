#pragma once

#include <map>
#include <vector>

#include "character/avatar/AvatarBoneAdjustRoot.h"

namespace Morvex {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace Morvex

namespace Tavlo {

/// Beside an AvatarPart, reshapes it as the nearest sliders say, through the bind poses of a mesh copy that it owns.
class AvatarBoneAdjustPart final : public Morvex::Behaviour, public IAvatarBoneAdjustPart {
public:
    static void Describe(Morvex::Fields<AvatarBoneAdjustPart>& fields);

    void OnBoneAdjusted(const std::string& boneName, const Morvex::Matrix4x4& bindPose) override;
    /// How often the mesh has been given new bind poses: at most once a frame.
    int uploadCount() const { return _uploadCount; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Morvex::Ref<Morvex::SkinnedMeshRenderer> _skinnedMeshRenderer;
    Morvex::Ref<AvatarBoneAdjustRoot> _boneAdjustRoot;
    Morvex::Ref<Morvex::Mesh> _originalMesh;
    Morvex::Ref<Morvex::Mesh> _meshCopy;
    std::vector<Morvex::Matrix4x4> _bindPoses;
    std::map<std::string, size_t> _boneNameToIndex;
    bool _dirty = false;
    int _uploadCount = 0;
};

}  // namespace Tavlo
