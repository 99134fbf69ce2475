#pragma once

#include <map>
#include <string>

#include "engine/base/Bytes.h"

namespace Tavlo {

/// The contents of files, by their paths.
using FileSet = std::map<std::string, Morvex::Bytes>;

/// From the pictures of an atlas folder and their ".import" files, makes "<name>.atlas.json" and its pages.
FileSet PackAtlas(const std::string& name, const FileSet& files);

}  // namespace Tavlo
