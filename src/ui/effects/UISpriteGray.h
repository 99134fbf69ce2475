#pragma once

#include "engine/canvas/Graphic.h"

namespace Tavlo {

/// Greys the graphic of its object, or all those below it, in the frame after it is told to. It owns the material
/// copies that it makes.
class UISpriteGray final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<UISpriteGray>& fields);
    /// Shared by all that are fully grey.
    static Morvex::Ref<Morvex::Material> grayMaterial();

    bool isGray() const { return _isGray; }
    void SetIsGray(bool gray);
    bool isApplyChildren() const { return _isApplyChildren; }
    void SetIsApplyChildren(bool apply) { _isApplyChildren = apply; }
    /// From 0, the true colours, to 1.
    float grayValue() const { return _grayValue; }
    void SetGrayValue(float value);

    void EnableGray() { ApplyToAll(true); }
    void DisableGray() { ApplyToAll(false); }

private:
    void OnFieldsSet() override { SetGrayValue(_grayValue); }
    void OnUpdate() override;
    void OnDestroy() override;

    /// Both warn when they find none. The list is kept, so graphics that are added later are left out.
    Morvex::Ref<Morvex::MaskableGraphic> SelfGrap() const;
    const std::vector<Morvex::Ref<Morvex::MaskableGraphic>>& AllGraps();
    void ApplyToAll(bool isGray);
    void ApplyMaterial(const Morvex::Ref<Morvex::MaskableGraphic>& graphic, bool isGray);
    Morvex::Ref<Morvex::Material> PlainGray();
    Morvex::Ref<Morvex::Material> RichTextGray(const Morvex::Material& emojiMaterial);

    bool _isGray = false;
    bool _isApplyChildren = false;
    float _grayValue = 1;

    bool _isDirty = false;
    bool _useCustom = false;
    Morvex::Ref<Morvex::Material> _customMaterial;
    Morvex::Ref<Morvex::Material> _richTextMaterial;  // one for all its rich texts
    std::vector<Morvex::Ref<Morvex::MaskableGraphic>> m_AllGraps;
};

/// Keeps the graphic of its object out of a grey that is applied from above.
class UIIgnoreGray final : public Morvex::Behaviour {};

}  // namespace Tavlo
