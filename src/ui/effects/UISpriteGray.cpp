/*
 * Greys graphics by swapping their materials. SetIsGray just marks a change, which OnUpdate
 * applies once however often the flag was set, while EnableGray and DisableGray apply at once and
 * leave the flag alone. ApplyMaterial chooses between the shared grey, an own copy for partial
 * grey, and a grey copy of the emoji material for rich text.
 */
#include "ui/effects/UISpriteGray.h"

#include "engine/base/Service.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Fields.h"
#include "text/RichText.h"
#include "ui/effects/EffectTargets.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr PropertyId kGrayValue = "_GrayValue";
constexpr float kAsGoodAsFull = 0.99f;

struct SharedGray {
    Ref<Material> s_grayMaterial;
};

Ref<Material> EmojiMaterial() {
    const Ref<EmojiManager> manager = EmojiManager::Instance();
    return manager ? manager->GetEmojiMaterial() : nullptr;
}

}  // namespace

void UISpriteGray::Describe(Fields<UISpriteGray>& fields) {
    fields.Add("_isGray", &UISpriteGray::_isGray);
    fields.Add("_isApplyChildren", &UISpriteGray::_isApplyChildren);
    fields.Add("_grayValue", &UISpriteGray::_grayValue);
}

Ref<Material> UISpriteGray::grayMaterial() {
    Ref<Material>& material = Service<SharedGray>().s_grayMaterial;
    if (!material) material = Material::New("Tavlo/UI/UIGray");
    return material;
}

void UISpriteGray::SetIsGray(bool gray) {
    if (Change(_isGray, gray)) _isDirty = true;
}

void UISpriteGray::SetGrayValue(float value) {
    _grayValue = value;
    // From 0.99 up the shared material serves, and below it an own copy. A copy that exists gets
    // the new value directly, so plain graphics that show it change without being applied again.
    _useCustom = value < kAsGoodAsFull;
    if (_customMaterial) _customMaterial->SetFloat(kGrayValue, value);
}

void UISpriteGray::OnUpdate() {
    if (std::exchange(_isDirty, false)) ApplyToAll(_isGray);
}

void UISpriteGray::OnDestroy() {
    for (const Ref<MaskableGraphic>& text : GetComponentsInChildren<MaskableGraphic>(true)) {
        // Rich texts get the emoji material back before the copy that they show is destroyed
        // below.
        if (_richTextMaterial && text->material() == _richTextMaterial) text->SetMaterial(EmojiMaterial());
    }
    Destroy(_customMaterial);
    Destroy(_richTextMaterial);
}

Ref<MaskableGraphic> UISpriteGray::SelfGrap() const { return EffectTargets::Own<MaskableGraphic>(*this); }

const std::vector<Ref<MaskableGraphic>>& UISpriteGray::AllGraps() {
    // The tag is looked for on the graphic's own object, so it does not cover graphics further
    // down, and it is read just when the list is filled.
    return EffectTargets::All(*this, m_AllGraps,
                              [](Graphic& graphic) { return !graphic.GetComponent<UIIgnoreGray>(); });
}

void UISpriteGray::ApplyToAll(bool isGray) {
    if (!_isApplyChildren) return ApplyMaterial(SelfGrap(), isGray);
    for (const Ref<MaskableGraphic>& graphic : AllGraps()) ApplyMaterial(graphic, isGray);
}

void UISpriteGray::ApplyMaterial(const Ref<MaskableGraphic>& graphic, bool isGray) {
    if (!graphic) return;
    // A rich text is handled as a plain graphic when there is no emoji material to copy.
    if (const Ref<Material> emoji = graphic->GetComponent<RichText>() ? EmojiMaterial() : nullptr) {
        return graphic->SetMaterial(isGray ? RichTextGray(*emoji) : emoji);
    }
    graphic->SetMaterial(isGray ? PlainGray() : nullptr);
}

Ref<Material> UISpriteGray::PlainGray() {
    if (!_useCustom) return grayMaterial();
    if (!_customMaterial) _customMaterial = grayMaterial()->Clone();
    // A fresh clone starts with the shared material's value, so the own value has to be written
    // after cloning.
    _customMaterial->SetFloat(kGrayValue, _grayValue);
    return _customMaterial;
}

Ref<Material> UISpriteGray::RichTextGray(const Material& emojiMaterial) {
    if (!_richTextMaterial) _richTextMaterial = emojiMaterial.Clone();
    // Copied on each call, so that later changes to the emoji material come through. This
    // overwrites the grey value too, which is why that is set afterwards.
    _richTextMaterial->CopyPropertiesFromMaterial(emojiMaterial);
    _richTextMaterial->SetFloat(kGrayValue, _grayValue);
    return _richTextMaterial;
}

}  // namespace Tavlo
