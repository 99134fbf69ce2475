#include "engine/audio/AudioTypes.h"

#include "engine/assets/AssetImporters.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Service.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {
namespace {

ImportStep ImportSound(ImportSource& source) {
    SoundFile sound = SoundFile::Read(std::make_shared<const Bytes>(std::move(source.bytes)));
    return [name = source.name, sound = std::move(sound)](ImportContext&) mutable -> Ref<Object> {
        return Create<AudioClip>(name, std::move(sound));
    };
}

}  // namespace

void RegisterAudioTypes(ComponentTypes& types) {
    types.Add<AudioListener>("AudioListener");
    types.Add<AudioSource>("AudioSource");
    for (const char* suffix : {".mp3", ".ogg", ".wav"}) Service<AssetImporters>().Add(suffix, ImportSound);
}

}  // namespace Morvex
