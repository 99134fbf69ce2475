/*
 * Declares the graphics importers, which each read a source at once and return the step that makes
 * its objects.
 */
#pragma once

#include "engine/assets/AssetImporters.h"

/// docs/content.md describes these files.
namespace Morvex {

ImportStep ImportPicture(ImportSource& source);
ImportStep ImportAtlas(ImportSource& source);
ImportStep ImportCubemap(ImportSource& source);
ImportStep ImportShader(ImportSource& source);
ImportStep ImportShaderVariants(ImportSource& source);
ImportStep ImportMaterial(ImportSource& source);

}  // namespace Morvex
