#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Morvex {
class Image;
class RawImage;
class Sprite;
class Texture;
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

/// Fades from one of its sprites to another, over two images of which the old sprite's lies below.
class SmoothImageSwitcher final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SmoothImageSwitcher>& fields);

    const std::string& imageName() const { return _imageName; }
    void SetImageName(std::string name);
    /// Ignores a name that no sprite has.
    void SwitchImage(std::string_view name);
    Morvex::Ref<Morvex::Sprite> FindSprite(std::string_view name) const;

private:
    void OnEnable() override;
    void OnStart() override;
    Morvex::Routine CoSwitchImage();
    void EndSwitch();

    std::vector<Morvex::Ref<Morvex::Sprite>> _spriteList;
    Morvex::Ref<Morvex::Image> _lastImage, _curImage;
    float _smoothTime = 1;  // seconds
    Morvex::Color _targetColor = Morvex::Colors::kWhite;
    std::string _imageName;
    std::optional<Morvex::RoutineHandle> _fade;  // until it has reached its end
};

/// Shows a local PNG or JPEG file on the raw image of its object, and black for one that cannot be read. It owns the
/// texture.
class UIExternImage final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UIExternImage>& fields);

    const std::string& path() const { return _path; }
    void SetPath(std::string path);
    const Morvex::Ref<Morvex::Texture2D>& texture();
    Morvex::Ref<Morvex::RawImage> rawImage() const;

    void ClearImage() const;
    void LoadImage();

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnDestroy() override;

    std::string _path;
    Morvex::Ref<Morvex::Texture2D> _texture;
};

/// Keeps a texture where the scripts can find it.
class TextureHolder final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<TextureHolder>& fields);

    Morvex::Ref<Morvex::Texture> texture;
};

}  // namespace Tavlo
