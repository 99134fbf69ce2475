/*
 * Two picture components. The switcher puts the old sprite at full colour on the lower image and
 * fades the new one in above it; a fade that ends, was cut off by hiding or is skipped finishes in
 * EndSwitch. The file picture decodes into a texture of its own, made on first use, and hands it
 * to the raw image only once decoding has succeeded.
 */
#include "ui/widgets/Pictures.h"

#include "engine/base/File.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

void SmoothImageSwitcher::Describe(Fields<SmoothImageSwitcher>& fields) {
    fields.Add("_spriteList", &SmoothImageSwitcher::_spriteList);
    fields.Add("_lastImage", &SmoothImageSwitcher::_lastImage);
    fields.Add("_curImage", &SmoothImageSwitcher::_curImage);
    fields.Add("_smoothTime", &SmoothImageSwitcher::_smoothTime);
    fields.Add("_targetColor", &SmoothImageSwitcher::_targetColor);
    fields.Add("_imageName", &SmoothImageSwitcher::_imageName);
}

void SmoothImageSwitcher::SetImageName(std::string name) {
    _imageName = std::move(name);
    SwitchImage(_imageName);
}

void SmoothImageSwitcher::SwitchImage(std::string_view name) {
    const Ref<Sprite> sprite = FindSprite(name);
    // An unknown name leaves a running fade alone, though SetImageName has recorded it by then.
    if (!sprite) return;
    // A fade under way must stop first, or two routines would write the colour in turn. Its sprite
    // then becomes the old one, at full colour.
    StopAllRoutines();
    if (_lastImage) {
        _lastImage->SetSprite(_curImage ? _curImage->sprite() : nullptr);
        _lastImage->SetColor(_targetColor);
        _lastImage->gameObject()->SetActive(true);
    }
    if (!_curImage) return;
    _curImage->SetSprite(sprite);
    if (!gameObject()->activeInHierarchy()) return EndSwitch();
    // The fade may be over already, as with a _smoothTime of 0, which never waits. _fade stands
    // for an unfinished one, so such a handle is not kept.
    if (const RoutineHandle fade = StartRoutine(CoSwitchImage()); fade.IsRunning()) _fade = fade;
}

Ref<Sprite> SmoothImageSwitcher::FindSprite(std::string_view name) const {
    for (const Ref<Sprite>& sprite : _spriteList) {
        if (sprite && sprite->name() == name) return sprite;
    }
    return nullptr;
}

// Hiding the object stops a fade, which would leave the picture half transparent for good.
void SmoothImageSwitcher::OnEnable() {
    if (_fade && !_fade->IsRunning()) EndSwitch();
}

void SmoothImageSwitcher::OnStart() {
    if (!_imageName.empty()) SwitchImage(_imageName);
}

Routine SmoothImageSwitcher::CoSwitchImage() {
    for (float time = 0; _curImage && time < _smoothTime;) {
        // With a _smoothTime of 1 and frames of 0.25 s the factors are 0, 0.25, 0.5 and 0.75, and
        // EndSwitch sets the full colour. The loop's condition also keeps a time of 0 from
        // dividing.
        _curImage->SetColor(_targetColor * (time / _smoothTime));
        time += Time::deltaTime();
        co_await NextFrame();
    }
    EndSwitch();
}

void SmoothImageSwitcher::EndSwitch() {
    _fade.reset();
    if (_curImage) _curImage->SetColor(_targetColor);
    if (!_lastImage) return;
    _lastImage->SetSprite(nullptr);
    _lastImage->gameObject()->SetActive(false);
}

void UIExternImage::Describe(Fields<UIExternImage>& fields) { fields.Add("_path", &UIExternImage::_path); }

void UIExternImage::SetPath(std::string path) {
    _path = std::move(path);
    // Black comes first, so that a path that fails does not leave the previous file's picture on
    // show.
    ClearImage();
    LoadImage();
}

const Ref<Texture2D>& UIExternImage::texture() {
    if (!_texture) {
        _texture = Create<Texture2D>(1, 1);
        _texture->SetWrapMode(TextureWrapMode::Clamp);
    }
    return _texture;
}

Ref<RawImage> UIExternImage::rawImage() const { return GetComponent<RawImage>(); }
void UIExternImage::ClearImage() const { rawImage()->SetTexture(Texture2D::blackTexture()); }

void UIExternImage::LoadImage() {
    Bytes file;
    try {
        file = File::ReadAllBytes(_path);
    } catch (const Error&) {
        return;  // the black picture is all the report there is
    }
    if (texture()->LoadImage(file, true)) rawImage()->SetTexture(_texture);
}

void UIExternImage::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<RawImage>(); }
void UIExternImage::OnDestroy() { Destroy(_texture); }

void TextureHolder::Describe(Fields<TextureHolder>& fields) { fields.Add("texture", &TextureHolder::texture); }

}  // namespace Tavlo
