#pragma once

namespace Morvex {

/// Adds the importers of templates, scenes, pictures, atlases, shaders, materials and models, and the built-in meshes.
void RegisterAssetTypes();

}  // namespace Morvex
