#pragma once

#include <string>
#include <vector>

namespace Tavlo {

/// What the sources must make up. A test may pack the content alone, and give the settings itself.
enum class Whole { Application, Content };

/// Turns source folders, each laid over those before it, into a package; docs/content.md tells what becomes what. The
/// same sources give the same bytes. Needs no engine. Throws an Error that names the file at fault, or what an
/// application lacks, and leaves the package folder as it was; else replaces that folder whole.
void Pack(const std::vector<std::string>& sources, const std::string& package, Whole whole = Whole::Content);

}  // namespace Tavlo
