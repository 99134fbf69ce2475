#pragma once

#include <optional>
#include <string>

#include "text/hud/HudLayout.h"

namespace Tavlo {

/// Holds an instance of an effect template as its child, and takes up a given size in the layout.
class HudEffectMesh final : public HudLayoutElement {
public:
    static void Describe(Morvex::Fields<HudEffectMesh>& fields);

    int width() const { return _width; }
    void SetWidth(int width) { Resize(width, _height); }
    int height() const { return _height; }
    void SetHeight(int height) { Resize(_width, height); }
    float effectScale() const { return _effectScale; }
    void SetEffectScale(float scale);
    const std::string& assetId() const { return _assetId; }
    void SetAssetId(std::string assetId);

private:
    void OnStart() override;
    void OnDestroy() override { Unload(false); }

    void Resize(int width, int height);
    void BeginLoad();
    void OnLoaded(const Morvex::Ref<Morvex::GameObject>& effect);
    void Unload(bool toCache);

    int _width = 1;
    int _height = 1;
    float _effectScale = 1;
    std::string _assetId;

    bool _wantsLoad = true;  // until a load of the present id has begun
    int _loadSerial = 0;
    std::optional<Morvex::Ref<Morvex::GameObject>> _effectGo;  // stands for a reference even once it is destroyed
};

}  // namespace Tavlo
