#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class Material;
class RenderTexture;
class SkinnedMeshRenderer;
class Texture;
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

enum class AvatarMakeupPart { Body, Eye, Face, Eyebrow, EyeShadow, Rouge, Lip, Mustache };

/// An avatar's skin and makeup, a texture for each layer. Body and eyes go straight into their materials. The face and
/// its five layers are composited, at most once a frame, into a target that it holds while it is enabled.
class AvatarMakeupRoot final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AvatarMakeupRoot>& fields);

    /// The chosen texture while it exists, else the layer's default.
    Morvex::Ref<Morvex::Texture> GetPartTexture(AvatarMakeupPart part) const;
    /// None brings the default back.
    void SetPartTexture(AvatarMakeupPart part, const Morvex::Ref<Morvex::Texture>& texture);

    /// Read at creation only. Its materials are told apart by their names.
    Morvex::Ref<Morvex::SkinnedMeshRenderer> _skinnedMeshRenderer;

private:
    static constexpr size_t kLayerCount = static_cast<size_t>(AvatarMakeupPart::Mustache) + 1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void PickMaterials();
    void Show(AvatarMakeupPart part);
    void CombineFacePartTextures();

    Morvex::Ref<Morvex::Material> _bodyMat, _eyeMat, _faceMat;
    Morvex::Ref<Morvex::Material> _faceCombineMat;
    Morvex::Ref<Morvex::RenderTexture> _faceCombinedRT;
    std::array<Morvex::Ref<Morvex::Texture>, kLayerCount> _defaultPartTextures;
    std::array<Morvex::Ref<Morvex::Texture>, kLayerCount> _partTextures;
    bool _combineFacePartTexturesDirty = false;
};

/// Lets a template carry a matching pair of skin textures to the scripts.
class AvatarMakeupSkinTextureHolder final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AvatarMakeupSkinTextureHolder>& fields);

    Morvex::Ref<Morvex::Texture2D> bodyTexture;
    Morvex::Ref<Morvex::Texture2D> faceTexture;
};

}  // namespace Tavlo
