/*
 * Fills a dictionary of emoji records from the sprites of loaded atlases and sets their texture on
 * the material made in OnCreate. LoadEmojiInfos only starts a routine, which waits for the asset
 * and then hands the atlas to AddEmojiInfos; until then, a key from that atlas yields the default
 * record. OnDestroy gives back the atlas references and destroys the material.
 */
#include "text/EmojiManager.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "loading/AssetLoadManager.h"

namespace Tavlo {

using namespace Morvex;

namespace {

EmojiInfo InfoOf(const Sprite& sprite) {
    const Rect uv = sprite.outerUV();
    return {uv.x, uv.y, uv.width, uv.height, sprite.rect().width, sprite.rect().height};
}

}  // namespace

void EmojiManager::Describe(Fields<EmojiManager>& fields) {
    fields.Add("_emojiFrameTime", &EmojiManager::_emojiFrameTime);
}

void EmojiManager::OnCreate() {
    if (!Instance()) s_Instance = this;
    _material = Material::New("Tavlo/UI/RichText");
    _material->SetFloat("_FrameTime", _emojiFrameTime);
}

void EmojiManager::OnDestroy() {
    if (const Ref<AssetLoadManager> assets = AssetLoadManager::Instance()) {
        for (const std::string& assetId : _heldAtlases) assets->UnloadAsset(assetId);
    }
    Destroy(_material);
}

void EmojiManager::LoadEmojiInfos(std::string assetId) { StartRoutine(CoLoadEmojiInfos(std::move(assetId))); }

Routine EmojiManager::CoLoadEmojiInfos(std::string assetId) {
    const auto task = AssetLoadManager::Instance()->LoadAsset(assetId, ObjectType::Of<SpriteAtlas>());
    // Noted before the wait, so that OnDestroy also gives back an atlas that is still loading or
    // that yielded nothing.
    _heldAtlases.push_back(assetId);
    co_await CoWaitFor(task);
    if (const Ref<SpriteAtlas> atlas = task->GetAsset().As<SpriteAtlas>()) AddEmojiInfos(*atlas);
}

void EmojiManager::AddEmojiInfos(const SpriteAtlas& atlas) {
    const std::vector<Ref<Sprite>> sprites = atlas.GetSprites();
    if (!sprites.empty()) _material->SetTexture("_EmojiTex", sprites.front()->texture());
    for (const Ref<Sprite>& sprite : sprites) {
        // A sprite named "1F600(Clone)" is filed under "1f600". Lower-casing has to come first,
        // because the suffix is searched for in lower case.
        _emojiDic.emplace(Strings::ReplaceAll(Strings::ToLower(sprite->name()), "(clone)", ""), InfoOf(*sprite));
    }
}

EmojiInfo EmojiManager::FindEmojiInfo(std::string_view name) const {
    const auto found = _emojiDic.find(name);
    return found == _emojiDic.end() ? EmojiInfo() : found->second;
}

std::vector<std::string> EmojiManager::GetAllEmojiNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : _emojiDic) names.push_back(name);
    return names;
}

}  // namespace Tavlo
