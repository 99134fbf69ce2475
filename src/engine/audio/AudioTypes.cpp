#include "engine/audio/AudioTypes.h"

#include "engine/assets/AssetImporters.h"
#include "engine/assets/BundleFiles.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Service.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {
namespace {

/// A long sound is read from the file on disk while it plays, which a copy out of an archive must outlive. A short one
/// is decoded whole, and such a copy is removed at once. A small file comes in memory.
ImportStep ImportSound(ImportSource& source) {
    SoundFile sound = source.file
                          ? SoundFile::Read(source.file->path(), source.stop)
                          : SoundFile::Read(std::make_shared<const Bytes>(std::move(source.bytes)), source.stop);
    if (!sound.path.empty()) sound.pathHolder = source.file;
    // A bundle may hold many long sounds, and plays few of them at once: a streamed one holds no room while it is
    // not played, and its voice's reader draws on the budget when it plays.
    if (sound.sound.samples.empty()) sound.budget->Reserve(0);
    return [name = source.name, sound = std::move(sound)](ImportContext&) mutable -> Ref<Object> {
        return Create<AudioClip>(name, std::move(sound));
    };
}

}  // namespace

void RegisterAudioTypes(ComponentTypes& types) {
    types.Add<AudioListener>("AudioListener");
    types.Add<AudioSource>("AudioSource");
    for (const char* suffix : {".mp3", ".ogg", ".wav"})
        Service<AssetImporters>().Add(suffix, ImportSound, /*fromDisk=*/true);
}

}  // namespace Morvex
