#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that goes when this does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const;
    /// Writes a file, with its folders, and gives its path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string _path;
};

/// A file of the project's source tree, and one of its built programs.
std::string SourcePath(std::string_view name);
std::string ProgramPath(std::string_view name);

}  // namespace Testing
