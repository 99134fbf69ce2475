#pragma once

#include <string>

#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/layout/Layout.h"

namespace Tavlo {

/// The base of the widgets that get a texture from a path and show it in the raw image on their object, in its own
/// proportions if asked. The derived class loads the texture, owns it, and shows it through SetTexture.
class RawImageExtension : public Morvex::MeshEffect {
public:
    enum class RawImageAspectRatio { Stretch, FitVertically, FitHorizontally, FitInside, FitOutside };

    static void Describe(Morvex::Fields<RawImageExtension>& fields);

    Morvex::Ref<Morvex::RawImage> rawImage() const;
    const Morvex::Ref<Morvex::Texture>& texture() const { return _texture; }
    void SetTexture(const Morvex::Ref<Morvex::Texture>& texture);
    /// What shows while there is no texture: black unless one is authored.
    Morvex::Ref<Morvex::Texture> emptyTexture() const;

    const std::string& path() const { return _path; }
    /// The same path again loads anew only while there is no texture.
    void SetPath(const std::string& path);

    RawImageAspectRatio aspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(RawImageAspectRatio aspectRatio);
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flipX);
    /// Whether right-to-left mirroring inverts flipX.
    bool fitLanguageDirection() const { return _fitLanguageDirection; }
    void SetFitLanguageDirection(bool fit) { _fitLanguageDirection = fit; }

    /// A size above 0 stands in for the texture's own.
    float overrideTextureWidth() const { return _overrideTextureWidth; }
    float overrideTextureHeight() const { return _overrideTextureHeight; }
    void SetOverrideTextureWidth(float width) { SetOverrideTextureSize(width, _overrideTextureHeight); }
    void SetOverrideTextureHeight(float height) { SetOverrideTextureSize(_overrideTextureWidth, height); }
    void SetOverrideTextureSize(float width, float height);
    float GetTextureDisplayWidth() const;
    float GetTextureDisplayHeight() const;

    void SetAllDirty() const;
    /// Leaves in the second UV set each vertex's place in the rectangle, for mask shaders.
    void ModifyMesh(Morvex::VertexList& mesh) override;

protected:
    /// Called when the widget is enabled, and by SetPath.
    virtual void StartLoadImage() {}
    /// Cancels the load, lets go of the texture and shows none. Called when the widget is disabled or destroyed, and by
    /// SetPath while the old path is still stored.
    virtual void UnloadImage() {}

    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Morvex::Ref<Morvex::Texture> _emptyTexture;
    Morvex::Ref<Morvex::Texture> _texture;
    RawImageAspectRatio _aspectRatio = RawImageAspectRatio::Stretch;
    bool _flipX = false;
    bool _fitLanguageDirection = false;
    float _overrideTextureWidth = -1;
    float _overrideTextureHeight = -1;
    std::string _path;
};

/// Asks layout groups for the size of the texture beside it, within limits.
class RawImageExtensionLayoutElement final : public Morvex::UIBehaviour, public Morvex::ILayoutElement {
public:
    static void Describe(Morvex::Fields<RawImageExtensionLayoutElement>& fields);

    Morvex::Ref<RawImageExtension> rawImageModifier() const;
    float maxWidth() const { return _maxWidth; }
    float maxHeight() const { return _maxHeight; }
    /// A minimum is kept between 1 and its maximum, and a maximum above its minimum.
    void SetMinWidth(float width);
    void SetMinHeight(float height);
    void SetMaxWidth(float width);
    void SetMaxHeight(float height);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return _minWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredWidth() const override { return _calcPreferredWidth; }
    float preferredHeight() const override { return _calcPreferredHeight; }
    float flexibleWidth() const override { return 0; }
    float flexibleHeight() const override { return 0; }

private:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { SetDirty(); }

    void SetDirty() const;
    Morvex::Vector2 DisplaySize() const;
    bool KeepsProportions() const;

    float _minWidth = 100;
    float _minHeight = 100;
    float _maxWidth = 500;
    float _maxHeight = 500;
    float _calcPreferredWidth = -1;
    float _calcPreferredHeight = -1;
};

}  // namespace Tavlo
