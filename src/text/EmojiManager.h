#pragma once

#include <limits>
#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Morvex {
class Material;
class SpriteAtlas;
}  // namespace Morvex

namespace Tavlo {

/// Where an emoji lies in the atlas: as fractions of the texture, and in pixels.
struct EmojiInfo {
    float uvX = 0;
    float uvY = 0;
    float uvFrameWidth = std::numeric_limits<float>::denorm_min();
    float uvFrameHeight = std::numeric_limits<float>::denorm_min();
    float frameWidth = 1;
    float frameHeight = 1;
    int frames = 1;  // side by side
};

/// Holds the emoji atlas, whose sprites are named by the keys of EmojiParser's tags, and the material with which every
/// rich text is drawn. The first manager stays the instance for as long as it lives.
class EmojiManager final : public Morvex::Behaviour, public Morvex::SingleInstance<EmojiManager> {
public:
    static void Describe(Morvex::Fields<EmojiManager>& fields);

    void LoadEmojiInfos(std::string assetId);
    /// Of two sprites with one key the first wins. All are expected on one texture.
    void AddEmojiInfos(const Morvex::SpriteAtlas& atlas);
    /// A default record for an unknown key.
    EmojiInfo FindEmojiInfo(std::string_view name) const;
    std::vector<std::string> GetAllEmojiNames() const;
    const Morvex::Ref<Morvex::Material>& GetEmojiMaterial() const { return _material; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Morvex::Routine CoLoadEmojiInfos(std::string assetId);

    std::vector<std::string> _heldAtlases;  // the asset id of each reference taken
    std::map<std::string, EmojiInfo, std::less<>> _emojiDic;
    Morvex::Ref<Morvex::Material> _material;
    float _emojiFrameTime = 0.25f;  // seconds
};

}  // namespace Tavlo
