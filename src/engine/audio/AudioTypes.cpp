#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {

void RegisterAudioTypes(ComponentTypes& types) {
    types.Add<AudioListener>("AudioListener");
    types.Add<AudioSource>("AudioSource");
}

}  // namespace Morvex
