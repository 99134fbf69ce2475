#pragma once

namespace Morvex {

/// Adds the importers of templates, scenes, pictures, atlases, shaders, materials and models, and the built-in meshes.
/// Removes the copies of bundles' files that an earlier run left.
void RegisterAssetTypes();

}  // namespace Morvex
