/*
 * Turns source files into a packed installation in the sandbox and loads single assets from it.
 * InstallContent writes a temporary folder and hands it to InstallContentFolder, which packs and
 * copies before the folder goes away.
 */
#include "support/Content.h"

#include "core/utility/Files.h"
#include "core/utility/Paths.h"
#include "engine/base/Error.h"
#include "engine/graphics/Picture.h"
#include "loading/AssetLoadManager.h"
#include "pack/Packer.h"

namespace Testing {

void InstallContent(Sandbox& sandbox, const SourceFiles& files) {
    const TempFolder source;
    for (const auto& [path, content] : files) source.Write(path, content);
    InstallContentFolder(sandbox, source.path());
}

void InstallContentFolder(Sandbox& sandbox, const std::string& sourceFolder) {
    Tavlo::Pack({sourceFolder}, sandbox.options.packagePath);
    Tavlo::Utility::CopyDirectory(sandbox.options.packagePath, Tavlo::Utility::GetRuntimeFilesPath(), "*");
}

std::string PngOf(int width, int height, Color32 color) {
    return std::string(AsText(Picture(width, height, color).EncodePng()));
}

Ref<Object> LoadAssetNow(Sandbox& sandbox, const std::string& assetId, ObjectType type) {
    sandbox.StartManagers();
    const auto task = Tavlo::AssetLoadManager::Instance()->LoadAsset(assetId, type);
    // The condition also advances the task, once per check. Running out of frames throws, whereas
    // a load that fails still finishes and returns no asset.
    if (!sandbox.StepUntil([&] { return task->Update(); })) throw Error("{} does not finish loading", assetId);
    return task->GetAsset();
}

}  // namespace Testing
