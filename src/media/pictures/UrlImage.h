#pragma once

#include "loading/RawImageExtension.h"

namespace Morvex {
class Texture2D;
}

namespace Tavlo {

/// Shows the picture at the URL in `path`. The texture is the remote-texture loader's, shared with other widgets.
class UrlImage final : public RawImageExtension {
public:
    Morvex::Callback<void(const std::string& url)> onLoadBegin;
    /// Without a texture for an empty URL and after a failure.
    Morvex::Callback<void(const std::string& url, Morvex::Ref<Morvex::Texture2D>)> onLoadEnd;

private:
    void StartLoadImage() override;
    void UnloadImage() override;
    void OnTextureLoaded(const Morvex::Ref<Morvex::Texture2D>& loaded);

    int _loadSerial = 0;
    bool _holdsReference = false;
};

/// Shows the picture file in `path`, in a texture of its own.
class AlbumImage final : public RawImageExtension {
private:
    void StartLoadImage() override;
    void UnloadImage() override;

    Morvex::Ref<Morvex::Texture2D> _loaded;
};

}  // namespace Tavlo
