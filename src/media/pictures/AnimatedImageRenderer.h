#pragma once

#include <memory>

#include "loading/RawImageExtension.h"

namespace Morvex {
class GifPlayer;
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

class AnimatedImageDecoder;

/// Plays the animated resource file named by `path`, endlessly, in a texture of its own.
class AnimatedImageRenderer : public RawImageExtension {
public:
    AnimatedImageRenderer();
    ~AnimatedImageRenderer() override;

private:
    virtual std::unique_ptr<AnimatedImageDecoder> MakeDecoder(const std::string& fullPath) const = 0;

    void StartLoadImage() override;
    void UnloadImage() override;
    void OnUpdate() override;

    Morvex::Ref<Morvex::Texture2D> _decodedTex;
    std::unique_ptr<AnimatedImageDecoder> _decoder;
};

class GifImageRenderer final : public AnimatedImageRenderer {
    std::unique_ptr<AnimatedImageDecoder> MakeDecoder(const std::string& fullPath) const override;
};

class WebPImageRenderer final : public AnimatedImageRenderer {
public:
    /// Turns the picture over, since its texture has the top row first.
    void ModifyMesh(Morvex::VertexList& mesh) override;

private:
    std::unique_ptr<AnimatedImageDecoder> MakeDecoder(const std::string& fullPath) const override;
};

/// Hands a URL to the GIF player on its object.
class GifImage final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<GifImage>& fields);

    const std::string& url() const { return _url; }
    /// Loads it also when it is the same.
    void SetUrl(const std::string& url);
    Morvex::Ref<Morvex::GifPlayer> gifPlayer() const;
    /// Scripts call it, but the player looks after its own picture.
    void ClearImage() {}

    Morvex::Callback<void(const std::string& url)> onLoadBegin;
    /// Only for an empty URL, and without a second text.
    Morvex::Callback<void(const std::string& url, const std::optional<std::string>&)> onLoadEnd;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnEnable() override;

    std::string _url;
};

}  // namespace Tavlo
