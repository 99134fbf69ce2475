#pragma once

#include "engine/assets/AssetImporters.h"

namespace Morvex {

/// A glTF file becomes a template with the nodes of its scene as children. Its meshes, materials, textures and clips
/// are the asset's parts.
ImportStep ImportModel(ImportSource& source);

}  // namespace Morvex
