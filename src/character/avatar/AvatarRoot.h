#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class SkinnedMeshRenderer;
}

namespace Tavlo {

/// An avatar's skeleton, which drives every part attached below it.
class AvatarRoot final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AvatarRoot>& fields);

    /// Answers from the bones as they were at the first lookup. Of two with one name the later counts.
    Morvex::Ref<Morvex::Transform> FindBone(const std::string& boneName);
    void SetDynamicBonesEnabled(bool enabled);

    std::vector<Morvex::Ref<Morvex::Transform>> _bones;
    /// What the parts' bind poses are expressed against.
    Morvex::Ref<Morvex::Transform> _rootBone;

private:
    void GenerateBoneDic();

    std::optional<std::map<std::string, Morvex::Ref<Morvex::Transform>>> _boneDic;
};

/// A skinned mesh that takes the bones of the nearest skeleton above it, by name, each time it is enabled.
class AvatarPart final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AvatarPart>& fields);

    Morvex::Ref<Morvex::SkinnedMeshRenderer> _skinnedMeshRenderer;
    /// In the order of the mesh's bind poses.
    std::vector<std::string> _boneNames;
    std::string _rootBoneName;

private:
    void OnEnable() override;
};

}  // namespace Tavlo
