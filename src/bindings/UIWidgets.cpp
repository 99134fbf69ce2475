/*
 * Exposes UI widgets and effects to scripts through one registration chain per type. Component
 * types name their base class, while the plain record among them goes in through Value and gets a
 * constructor. Members bound with Field are reached directly, and those bound with Property go
 * through accessor functions, so a setter can react to a write. The quoted names form the script
 * interface and must stay stable even if the C++ members are renamed.
 */
#include "bindings/Binding.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "ui/effects/UIImageBounce.h"
#include "ui/effects/UISpriteGray.h"
#include "ui/widgets/Charts.h"
#include "ui/widgets/ColorPick.h"
#include "ui/widgets/MultiplyBloodBar.h"
#include "ui/widgets/Pictures.h"

namespace Tavlo {

void BindUIWidgets(const Modules& modules) {
    // PaintColor is given a getter and no setter, so scripts change the colour through the Update
    // and On...Click methods or through the bound widgets, not by assigning it.
    modules.tavlo.Class<ColorPick, Behaviour>("ColorPick")
        .Field("paint", &ColorPick::paint)
        .Field("saturation", &ColorPick::saturation)
        .Field("hue", &ColorPick::hue)
        .Field("alpha", &ColorPick::alpha)
        .Field("colorText", &ColorPick::colorText)
        .Property("PaintColor", &ColorPick::PaintColor)
        .Method("UpdateHue", &ColorPick::UpdateHue)
        .Method("UpdateSaturation", &ColorPick::UpdateSaturation)
        .Method("UpdateAlpha", &ColorPick::UpdateAlpha)
        .Method("UpdateSaturationPoint", &ColorPick::UpdateSaturationPoint)
        .Method("SetSaturationCamera", &ColorPick::SetSaturationCamera)
        .Method("OnHueClick", &ColorPick::OnHueClick)
        .Method("OnAlphaClick", &ColorPick::OnAlphaClick)
        .Method("OnSaturationClick", &ColorPick::OnSaturationClick);

    // Assigning itemCount runs SetItemCount rather than storing a number directly. Values and
    // colours need an argument to pick the item, so they are method pairs instead of properties.
    modules.tavlo.Class<UIRadarMap, MaskableGraphic>("UIRadarMap")
        .Property("itemCount", &UIRadarMap::itemCount, &UIRadarMap::SetItemCount)
        .Method("GetItemValue", &UIRadarMap::GetItemValue)
        .Method("SetItemValue", &UIRadarMap::SetItemValue)
        .Method("GetItemColor", &UIRadarMap::GetItemColor)
        .Method("SetItemColor", &UIRadarMap::SetItemColor);

    modules.tavlo.Class<TextureHolder, Behaviour>("TextureHolder").Field("texture", &TextureHolder::texture);

    // The empty constructor lets a script make one of these itself and then fill in the two
    // fields.
    modules.tavlo.Value<AsyncImageGroup>("AsyncImageGroup")
        .Constructor<>()
        .Field("sprite", &AsyncImageGroup::sprite)
        .Field("imageId", &AsyncImageGroup::imageId);
    // Registered on modules.globals, unlike the other types here, so moving it to modules.tavlo
    // would change where scripts find it.
    modules.globals.Class<MultiplyBloodBar, Behaviour>("MultiplyBloodBar")
        .Method("InitBlood", &MultiplyBloodBar::InitBlood)
        .Method("ChangeBlood", &MultiplyBloodBar::ChangeBlood)
        .Field("useImage", &MultiplyBloodBar::useImage)
        .Field("nowBar", &MultiplyBloodBar::nowBar)
        .Field("middleBar", &MultiplyBloodBar::middleBar)
        .Field("nextBar", &MultiplyBloodBar::nextBar)
        .Field("countText", &MultiplyBloodBar::countText)
        .Field("colors", &MultiplyBloodBar::colors)
        .Field("colorSprites", &MultiplyBloodBar::colorSprites);

    // The three settings are written through setters, whereas grayMaterial belongs to the class as
    // a whole and has a getter alone.
    modules.tavlo.Class<UISpriteGray, Behaviour>("UISpriteGray")
        .Property("isGray", &UISpriteGray::isGray, &UISpriteGray::SetIsGray)
        .Property("isApplyChildren", &UISpriteGray::isApplyChildren, &UISpriteGray::SetIsApplyChildren)
        .Property("grayValue", &UISpriteGray::grayValue, &UISpriteGray::SetGrayValue)
        .StaticProperty("grayMaterial", &UISpriteGray::grayMaterial);

    // cycleTime is a plain field, so a write to it calls no setter, in contrast to the two
    // switches before it.
    modules.tavlo.Class<UIImageBounce, Behaviour>("UIImageBounce")
        .Property("isEnable", &UIImageBounce::isEnable, &UIImageBounce::SetIsEnable)
        .Property("isApplyChildren", &UIImageBounce::isApplyChildren, &UIImageBounce::SetIsApplyChildren)
        .Field("cycleTime", &UIImageBounce::cycleTime);
}

}  // namespace Tavlo
