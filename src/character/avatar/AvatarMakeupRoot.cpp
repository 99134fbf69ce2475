/*
 * Keeps a default and a chosen texture for each makeup layer and brings the effective one onto the
 * avatar's materials. Creation finds the materials and fills in the defaults, after which
 * SetPartTexture may change a layer at any time. Body and eye changes reach their material at
 * once, while the others only raise a flag that the late update answers with a single composite.
 * Enabling borrows the render target for that composite and disabling returns it.
 */
#include "character/avatar/AvatarMakeupRoot.h"

#include <algorithm>

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SharedAssets.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;
using enum AvatarMakeupPart;

namespace {

constexpr int kFaceSize = 1024;
// Pairs each composited layer with its shader property. Body and Eye are absent because they have
// materials of their own. A new face layer needs an entry here as well as in the enum.
constexpr std::pair<AvatarMakeupPart, PropertyId> kFaceLayers[] = {
    {Face, "_MainTex"},   {Eyebrow, "_EyebrowTex"}, {EyeShadow, "_EyeshadowTex"},
    {Rouge, "_RougeTex"}, {Lip, "_LipsTextures"},   {Mustache, "_MustacheTexture"}};

// The enum's order is the order of both texture arrays, so reordering it would mix up the layers
// of textures already stored.
size_t IndexOf(AvatarMakeupPart part) { return static_cast<size_t>(part); }

}  // namespace

void AvatarMakeupRoot::Describe(Fields<AvatarMakeupRoot>& fields) {
    fields.Add("_skinnedMeshRenderer", &AvatarMakeupRoot::_skinnedMeshRenderer);
    // For the copy of a live avatar, whose materials show the original's choices and its render target.
    fields.Add("_defaultPartTextures", &AvatarMakeupRoot::_defaultPartTextures);
    fields.Add("_partTextures", &AvatarMakeupRoot::_partTextures);
}

// Collects into locals first, so that a throw leaves the three members untouched. Where several
// materials match one part, the last one wins.
void AvatarMakeupRoot::PickMaterials() {
    Ref<Material> body, eye, face;
    for (const Ref<Material>& material : _skinnedMeshRenderer->materials()) {
        const auto named = [&](std::string_view part) {
            return material && material->name().find(part) != std::string::npos;
        };
        // The first matching test decides, so a name holding both "body_f" and "face_f" counts as
        // a body.
        if (named("body_f") || named("body_m")) {
            body = material;
        } else if (named("eyes_") || named("eye_")) {
            eye = material;
        } else if (named("face_f") || named("face_m")) {
            face = material;
        }
    }
    if (!body || !eye || !face) throw Error("{} needs a body, an eye and a face material for its makeup", name());
    _bodyMat = body;
    _eyeMat = eye;
    _faceMat = face;
}

// The materials must be picked before the defaults are read from them. The face is not shown here
// because OnEnable composites it.
void AvatarMakeupRoot::OnCreate() {
    PickMaterials();
    const auto isSet = [](const Ref<Texture>& texture) { return texture != nullptr; };
    // A single default already present keeps the whole set as it is, empty entries included.
    if (std::ranges::none_of(_defaultPartTextures, isSet)) {
        // No makeup is transparent, so that a chosen layer may paint opaque black.
        _defaultPartTextures.fill(Texture2D::clearTexture());
        _defaultPartTextures[IndexOf(Body)] = _bodyMat->mainTexture();
        _defaultPartTextures[IndexOf(Eye)] = _eyeMat->mainTexture();
        _defaultPartTextures[IndexOf(Face)] = _faceMat->mainTexture();
    }
    // What was chosen while the avatar was still inactive counts.
    Show(Body);
    Show(Eye);
}

void AvatarMakeupRoot::OnEnable() {
    // Without a face material there is nothing to show the target on, so none is borrowed.
    if (!_faceMat) return;
    _faceCombinedRT = RenderTexture::GetTemporary(kFaceSize, kFaceSize, 0, RenderTextureFormat::ARGB32);
    _faceMat->SetMainTexture(_faceCombinedRT);
    // Composites at once instead of waiting for the flag, because a newly borrowed target does not
    // hold this avatar's face yet.
    CombineFacePartTextures();
}

void AvatarMakeupRoot::OnDisable() {
    // The material has to let go of the target before it is released, or it would go on showing a
    // texture that others may draw into. Until the next enabling it shows the plain face layer
    // without makeup.
    if (_faceMat) _faceMat->SetMainTexture(GetPartTexture(Face));
    // Clearing the member is what tells CombineFacePartTextures that there is no target.
    RenderTexture::ReleaseTemporary(std::exchange(_faceCombinedRT, nullptr));
}

void AvatarMakeupRoot::OnLateUpdate() {
    if (_combineFacePartTexturesDirty) CombineFacePartTextures();
}

void AvatarMakeupRoot::OnDestroy() {
    DestroyImmediate(_faceCombineMat);
    // The instances go with their last holder, which may be a copy of this avatar that has yet to be activated.
    for (Ref<Material>* material : {&_bodyMat, &_eyeMat, &_faceMat}) {
        ReleaseIfUnshared(*material);
        *material = nullptr;
    }
    // A renderer that ended first kept them for our sake.
    if (_skinnedMeshRenderer && _skinnedMeshRenderer->IsBeingDestroyed()) _skinnedMeshRenderer->SetSharedMaterials({});
}

Ref<Texture> AvatarMakeupRoot::GetPartTexture(AvatarMakeupPart part) const {
    const size_t index = IndexOf(part);
    // As an unsigned index a negative value becomes huge, so this one test catches both ends of
    // the range.
    if (index >= kLayerCount) return nullptr;
    return _partTextures[index] ? _partTextures[index] : _defaultPartTextures[index];
}

void AvatarMakeupRoot::SetPartTexture(AvatarMakeupPart part, const Ref<Texture>& texture) {
    if (IndexOf(part) >= kLayerCount)
        return Log::Error("SetPartTexture:Texture of Name Is Not Existed!name = {}", static_cast<int>(part));
    // Compares with the texture in effect, so passing the default while nothing is chosen stores
    // nothing.
    if (GetPartTexture(part) == texture) return;
    _partTextures[IndexOf(part)] = texture;
    Show(part);
}

void AvatarMakeupRoot::Show(AvatarMakeupPart part) {
    // An empty material is passed over, so a texture set before creation is only stored, and
    // OnCreate shows it later.
    if (part != Body && part != Eye) {
        _combineFacePartTexturesDirty = true;
    } else if (const Ref<Material>& material = part == Body ? _bodyMat : _eyeMat) {
        material->SetMainTexture(GetPartTexture(part));
    }
}

void AvatarMakeupRoot::CombineFacePartTextures() {
    // Lowered even when there is no target. Nothing is lost, since OnEnable composites without
    // looking at the flag.
    _combineFacePartTexturesDirty = false;
    if (!_faceCombinedRT) return;
    // Made at the first composite and reused until OnDestroy.
    if (!_faceCombineMat) _faceCombineMat = Material::New("Tavlo/CCCombineShader");
    // Sets every layer afresh, so a layer put back to its default leaves no trace of the earlier
    // choice.
    for (const auto& [part, property] : kFaceLayers) _faceCombineMat->SetTexture(property, GetPartTexture(part));
    const RenderStateScope restore;
    Graphics::Blit(GetPartTexture(Face), _faceCombinedRT, _faceCombineMat);
}

void AvatarMakeupSkinTextureHolder::Describe(Fields<AvatarMakeupSkinTextureHolder>& fields) {
    fields.Add("bodyTexture", &AvatarMakeupSkinTextureHolder::bodyTexture);
    fields.Add("faceTexture", &AvatarMakeupSkinTextureHolder::faceTexture);
}

}  // namespace Tavlo
