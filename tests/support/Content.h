#pragma once

#include <map>
#include <string>

#include "engine/base/Color.h"
#include "support/Sandbox.h"

namespace Testing {

/// The files of a source folder, by their paths: {"things.ab/Door.json", "{...}"}.
using SourceFiles = std::map<std::string, std::string>;

/// Packs the sources into the sandbox's package and copies that to the runtime files folder, as the launcher would.
/// Call it before the managers start, since they read the manifest once.
void InstallContent(Sandbox& sandbox, const SourceFiles& files);
void InstallContentFolder(Sandbox& sandbox, const std::string& sourceFolder);

/// The bytes of a PNG file of one colour.
std::string PngOf(int width, int height, Color32 color);

/// Loads through the managers, starting them first, and steps frames until it is done. None after a failure.
Ref<Object> LoadAssetNow(Sandbox& sandbox, const std::string& assetId, ObjectType type);
template <class T>
Ref<T> LoadAssetNow(Sandbox& sandbox, const std::string& assetId) {
    return LoadAssetNow(sandbox, assetId, ObjectType::Of<T>()).template As<T>();
}

}  // namespace Testing
