#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Asks the scripts to play numbered sounds as its object comes, goes and is touched. An id of 0 or less is silence.
class UISound final : public Morvex::Behaviour,
                      public Morvex::IPointerClickHandler,
                      public Morvex::IPointerDownHandler,
                      public Morvex::IPointerUpHandler {
public:
    /// The service that all of them share.
    struct Player {
        Morvex::Callback<void(int)> playSoundCallback;
    };

    static void Describe(Morvex::Fields<UISound>& fields);
    static void PlaySound(int soundId);

    void OnPointerClick(Morvex::PointerEventData&) override { PlaySound(clickSoundId); }
    void OnPointerDown(Morvex::PointerEventData&) override { PlaySound(pointerDownSoundId); }
    void OnPointerUp(Morvex::PointerEventData&) override { PlaySound(pointerUpSoundId); }

    int enableSoundId = 102;
    int disableSoundId = 103;
    int clickSoundId = 101;
    int pointerDownSoundId = 0;
    int pointerUpSoundId = 0;

private:
    void OnEnable() override { PlaySound(enableSoundId); }
    void OnDisable() override { PlaySound(disableSoundId); }
};

}  // namespace Tavlo
