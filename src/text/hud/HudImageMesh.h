#pragma once

#include "loading/ImageLoadManager.h"
#include "text/hud/HudMeshBase.h"

namespace Tavlo {

/// A sprite in the 3D scene, filled from the left. Its renderer is off while it has none.
class HudImageMesh final : public HudMeshBase {
public:
    static void Describe(Morvex::Fields<HudImageMesh>& fields);

    const std::string& imageId() const { return _imageId; }
    void SetImageId(std::string imageId);
    const Morvex::Ref<Morvex::Sprite>& image() const { return _image; }
    int height() const { return _height; }
    void SetHeight(int height) { SetProperty(_height, height); }
    float percent() const { return Morvex::Math::Clamp01(_percent); }
    void SetPercent(float percent) { SetProperty(_percent, percent); }
    /// With one it is as wide as that layout; without, it keeps the sprite's proportions.
    const Morvex::Ref<HudLayout>& bindWidthToHudLayout() const { return _bindWidthToHudLayout; }
    void SetBindWidthToHudLayout(const Morvex::Ref<HudLayout>& layout) { SetProperty(_bindWidthToHudLayout, layout); }

    void Unload();
    void DoGenerateMesh() override;

private:
    void OnStart() override { Load(); }
    void OnUpdate() override;
    void OnDestroy() override;
    void Load();

    std::string _imageId;
    int _height = 1;
    Morvex::Ref<HudLayout> _bindWidthToHudLayout;
    float _percent = 1;

    Morvex::Ref<Morvex::Sprite> _image;
    ImageLease _lease;
};

}  // namespace Tavlo
