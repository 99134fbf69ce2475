/*
 * Exposes the button, sound, skill shortcut and clipping controls to Lua. BindUIControls registers
 * each class with its base, then chains its fields, properties and methods. Events of
 * UICustomButton are assigned through SetEvent, while the callbacks of the other controls are
 * registered as fields. Every class goes into the Tavlo module except ClipImage, which is
 * registered in the globals.
 */
#include "bindings/Binding.h"
#include "engine/graphics/Camera.h"
#include "ui/controls/ClipHole.h"
#include "ui/controls/UICustomButton.h"
#include "ui/controls/UISkillShortCutItem.h"
#include "ui/controls/UISound.h"

namespace Tavlo {
namespace {

// The member pointer is a template argument, so each event gets its own plain function that fits
// the setter slot of Property. SetEvent<&UICustomButton::onClick>, for example, can write only
// onClick.
template <Event<> UICustomButton::* kEvent>
void SetEvent(UICustomButton& button, const Event<>& event) {
    // Stores the result of Share() in place of the event held before, so an assignment replaces
    // that event and does not add to it.
    button.*kEvent = event.Share();
}

}  // namespace

void BindUIControls(const Modules& modules) {
    // Lua names are case-sensitive: onPointerEnter is the event a script assigns, OnPointerEnter
    // the handler method it calls. Keep both spellings distinct when adding entries.
    modules.tavlo.Class<UICustomButton, Selectable>("UICustomButton")
        .Method("OnPointerDown", &UICustomButton::OnPointerDown)
        .Method("OnPointerUp", &UICustomButton::OnPointerUp)
        .Method("OnPointerEnter", &UICustomButton::OnPointerEnter)
        .Method("OnPointerExit", &UICustomButton::OnPointerExit)
        .Method("OnBeginDrag", &UICustomButton::OnBeginDrag)
        .Method("OnDrag", &UICustomButton::OnDrag)
        .Method("OnEndDrag", &UICustomButton::OnEndDrag)
        .Property("onClick", &UICustomButton::onClick, &SetEvent<&UICustomButton::onClick>)
        .Property("onLongPress", &UICustomButton::onLongPress, &SetEvent<&UICustomButton::onLongPress>)
        .Property("onPulse", &UICustomButton::onPulse, &SetEvent<&UICustomButton::onPulse>)
        .Property("onPressUp", &UICustomButton::onPressUp, &SetEvent<&UICustomButton::onPressUp>)
        .Property("onPressDown", &UICustomButton::onPressDown, &SetEvent<&UICustomButton::onPressDown>)
        .Property("onPointerEnter", &UICustomButton::onPointerEnter, &SetEvent<&UICustomButton::onPointerEnter>)
        .Property("onPointerExit", &UICustomButton::onPointerExit, &SetEvent<&UICustomButton::onPointerExit>);

    // The sound ids are registered per instance, but playSoundCallback is a static of
    // UISound::Player, so setting it through the class affects every UISound at once.
    modules.tavlo.Class<UISound, Behaviour>("UISound")
        .Field("enableSoundId", &UISound::enableSoundId)
        .Field("disableSoundId", &UISound::disableSoundId)
        .Field("clickSoundId", &UISound::clickSoundId)
        .Field("pointerDownSoundId", &UISound::pointerDownSoundId)
        .Field("pointerUpSoundId", &UISound::pointerUpSoundId)
        .Method("OnPointerClick", &UISound::OnPointerClick)
        .Method("OnPointerDown", &UISound::OnPointerDown)
        .Method("OnPointerUp", &UISound::OnPointerUp)
        .StaticField("playSoundCallback", &UISound::Player::playSoundCallback);

    // The seven callbacks pair with the seven methods, though the drag names differ in word order:
    // the field is onDragBegin, the method OnBeginDrag.
    modules.tavlo.Class<UISkillShortCutItem, Behaviour>("UISkillShortCutItem")
        .Field("onPointerDown", &UISkillShortCutItem::onPointerDown)
        .Field("onPointerUp", &UISkillShortCutItem::onPointerUp)
        .Field("onLongPress", &UISkillShortCutItem::onLongPress)
        .Field("onLongPressUp", &UISkillShortCutItem::onLongPressUp)
        .Field("onDragBegin", &UISkillShortCutItem::onDragBegin)
        .Field("onDrag", &UISkillShortCutItem::onDrag)
        .Field("onDragEnd", &UISkillShortCutItem::onDragEnd)
        .Method("OnPointerDown", &UISkillShortCutItem::OnPointerDown)
        .Method("OnPointerUp", &UISkillShortCutItem::OnPointerUp)
        .Method("OnBeginDrag", &UISkillShortCutItem::OnBeginDrag)
        .Method("OnDrag", &UISkillShortCutItem::OnDrag)
        .Method("OnEndDrag", &UISkillShortCutItem::OnEndDrag)
        .Method("OnLongPress", &UISkillShortCutItem::OnLongPress)
        .Method("OnLongPressUp", &UISkillShortCutItem::OnLongPressUp);

    modules.globals.Class<ClipImage, Image>("ClipImage")
        .Method("SetClipUV", &ClipImage::SetClipUV)
        .Method("IsInClipRect", &ClipImage::IsInClipRect);

    // targetRect is written through SetTargetRect, whereas image has no setter and is there to be
    // read.
    modules.tavlo.Class<ClipHole, Behaviour>("ClipHole")
        .Property("targetRect", &ClipHole::targetRect, &ClipHole::SetTargetRect)
        .Property("image", &ClipHole::image)
        .Field("eatClickEvents", &ClipHole::eatClickEvents)
        .Method("OnClipTarget", &ClipHole::OnClipTarget)
        .Method("SetDragTarget", &ClipHole::SetDragTarget)
        .Method("OffClipTarget", &ClipHole::OffClipTarget)
        .Method("UpdateClip", &ClipHole::UpdateClip)
        .Method("OnPointerClick", &ClipHole::OnPointerClick)
        .Method("OnPointerDown", &ClipHole::OnPointerDown)
        .Method("OnPointerUp", &ClipHole::OnPointerUp)
        .Method("OnBeginDrag", &ClipHole::OnBeginDrag)
        .Method("OnDrag", &ClipHole::OnDrag)
        .Method("OnEndDrag", &ClipHole::OnEndDrag);
    // Sub reaches the ClipHole entry made by the statement above, which puts the delegate name
    // beneath that class and not directly in the module.
    modules.tavlo.Sub("ClipHole").Delegate("OnClickClipHoleCallback");
}

}  // namespace Tavlo
