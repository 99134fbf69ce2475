/*
 * Puts the sample's avatar bundle into a sandbox and spawns characters from it; the install has to
 * come before the spawning.
 */
#pragma once

#include "core/utility/Files.h"
#include "engine/scene/Hierarchy.h"
#include "support/Content.h"

namespace Testing {

/// Installs the sample's avatar bundle as the sandbox's content.
inline void InstallSampleAvatar(Sandbox& sandbox) {
    const TempFolder source;
    // The copy gives the install a folder that holds this bundle alone.
    Tavlo::Utility::CopyDirectory(SourcePath("sample/avatar.ab"), source / "avatar.ab", "*");
    InstallContentFolder(sandbox, source.path());
}

/// An instance of one of that bundle's templates.
inline Ref<GameObject> SpawnFromAvatarBundle(Sandbox& sandbox, const std::string& name,
                                             const Ref<Transform>& parent = nullptr) {
    // "Pip" is loaded as "Pip@avatar".
    return Instantiate(*LoadAssetNow<GameObject>(sandbox, name + "@avatar"), parent);
}

inline Ref<GameObject> SpawnPip(Sandbox& sandbox, const std::string& hair = "TuftHair",
                                const std::string& clothes = "Tee") {
    const Ref<GameObject> pip = SpawnFromAvatarBundle(sandbox, "Pip");
    // Both parts become children of the body, so they move and go with it.
    for (const std::string& part : {hair, clothes}) SpawnFromAvatarBundle(sandbox, part, pip->transform());
    return pip;
}

}  // namespace Testing
