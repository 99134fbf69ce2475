/*
 * Exposes the sound ids as fields and hands positive ones to the callback in the shared Player
 * service, which must be set by whoever does the playing.
 */
#include "ui/controls/UISound.h"

#include "engine/base/Service.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void UISound::Describe(Fields<UISound>& fields) {
    fields.Add("enableSoundId", &UISound::enableSoundId);
    fields.Add("disableSoundId", &UISound::disableSoundId);
    fields.Add("clickSoundId", &UISound::clickSoundId);
    fields.Add("pointerDownSoundId", &UISound::pointerDownSoundId);
    fields.Add("pointerUpSoundId", &UISound::pointerUpSoundId);
}

void UISound::PlaySound(int soundId) {
    if (soundId > 0) Service<Player>().playSoundCallback(soundId);
}

}  // namespace Tavlo
