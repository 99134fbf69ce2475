#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Testing {

/// Resource files by name, with their content.
using Resources = std::map<std::string, std::string>;

/// Script packages whose lua64/main.lua sets `ran`, and what a network may serve in their place.
struct ScriptPackages {
    static std::string Of(std::string_view ran);

    /// The released package as a packer may lay it out, or as a network may cut it: `cut` bytes are lost from its end,
    /// where `measured` tells whether its list or its server gives the length that it should have had.
    struct Form {
        std::string form, body;
        size_t cut = 0;
        bool measured = false;

        std::string Served() const { return body.substr(0, body.size() - cut); }
    };

    const std::string packaged = Of("packaged"), released = Of("released");
    const std::string loginPage = "<html>\n<a href=\"login\">Log in</a>\n</html>";
    /// Each is no package, whatever length it is given, with the error that tells of it.
    const std::vector<std::pair<std::string, std::string>> broken;
    /// Each sets `ran` to "released" through a second script, unless it is cut.
    const std::vector<Form> forms;

    ScriptPackages();
};

/// Writes packages and the folders of an update server, as a release process would. Lists give every file priority 1,
/// and a file whose name ends in ".7z" is stored compressed.
namespace Deployment {

/// Into the folder "package" of `folder`. `config` is added to config.ini.
void WritePackage(const TempFolder& folder, const std::string& version, const Resources& files,
                  const std::string& config);
/// The files and their list, for scatter mode, and the version.ini that names them.
void Publish(const TempFolder& server, const std::string& baseUrl, const std::string& version, const Resources& files);
/// An archive for zip mode, made by the zip program, and its line in the patch list. Gives the archive's path. The
/// files lie at their paths in the package, compressed where their names say so.
std::string PublishPatch(const TempFolder& server, const std::string& from, const std::string& to,
                         const Resources& files);

/// The names of those that `folder` does not hold as they should be installed.
std::string Mismatches(const std::string& folder, const Resources& files);

}  // namespace Deployment
}  // namespace Testing
