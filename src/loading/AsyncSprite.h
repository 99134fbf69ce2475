#pragma once

#include "engine/base/Color.h"
#include "loading/ImageLoadManager.h"

namespace Tavlo {

/// Gives the sprite renderer on its object a sprite by image id. It loads when told to, not when it is enabled.
class AsyncSprite final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AsyncSprite>& fields);

    const std::string& imageId() const { return _imageId; }
    void SetImageId(const std::string& imageId);
    Morvex::Color color() const { return _color; }
    void SetColor(Morvex::Color color);

    void Load();
    void Unload() { _lease.Release(); }

    /// Assigning it directly leaves the renderer as it is.
    Morvex::Color _color = Morvex::Colors::kWhite;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnDestroy() override { Unload(); }

    std::string _imageId;
    ImageLease _lease;
};

}  // namespace Tavlo
