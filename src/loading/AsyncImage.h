#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/MeshEffect.h"
#include "loading/ImageLoadManager.h"

namespace Tavlo {

/// Gives the image on its object a sprite by image id, and keeps the image switched off until the sprite is there.
/// A loaded sprite stays while this is disabled.
class AsyncImage final : public Morvex::MeshEffect {
public:
    static void Describe(Morvex::Fields<AsyncImage>& fields);

    Morvex::Ref<Morvex::Image> image() const;
    const std::string& imageId() const { return _imageId; }
    void SetImageId(const std::string& imageId);
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flipX);
    /// Whether right-to-left mirroring inverts flipX.
    bool fitLanguageDirection() const { return _fitLanguageDirection; }
    void SetFitLanguageDirection(bool fit) { _fitLanguageDirection = fit; }

    void LoadImage();
    void UnloadImage();
    bool IsLoading() const { return _lease.IsLoading(); }
    bool IsLoaded() const { return _lease.IsLoaded(); }

    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Show(const Morvex::Ref<Morvex::Sprite>& sprite) const;

    std::string _imageId;
    bool _flipX = false;
    bool _fitLanguageDirection = false;
    ImageLease _lease;
};

/// A picture that is either authored or loaded by id.
struct AsyncImageGroup {
    static void Describe(Morvex::Fields<AsyncImageGroup>& fields);

    Morvex::Ref<Morvex::Sprite> sprite;
    std::string imageId;
};

}  // namespace Tavlo
