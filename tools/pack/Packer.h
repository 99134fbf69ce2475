#pragma once

#include <string>
#include <vector>

namespace Tavlo {

/// Turns source folders, each laid over those before it, into a package; docs/content.md tells what becomes what. The
/// same sources give the same bytes. Needs no engine. Throws an Error that names the file at fault.
void Pack(const std::vector<std::string>& sources, const std::string& package);

}  // namespace Tavlo
