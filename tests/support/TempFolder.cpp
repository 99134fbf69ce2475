/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * object; two helpers build paths beside the folder of the built-in files.
 */
#include "support/TempFolder.h"

#include <filesystem>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"

namespace Testing {

using namespace Morvex;

namespace {

std::string InBuildFolder(std::string_view folder, std::string_view name) {
    const std::string build = Path::GetDirectoryName(Application::BuiltInPath(""));
    return Path::Combine(Path::Combine(build, folder), name);
}

}  // namespace

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "tavlo-XXXXXX") {
    // mkdtemp() replaces the X's inside _path, which holds the real name afterwards.
    if (!mkdtemp(_path.data())) throw Error("Could not make {}", _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, which in a destructor would end the
    // program.
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const { return Path::Combine(_path, name); }

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    FileWriter writer(*this / name);
    writer.Write(AsBytes(content));
    writer.Commit(FileWriter::Flush::Later);
    return *this / name;
}

std::string SourcePath(std::string_view name) { return InBuildFolder("source", name); }
std::string ProgramPath(std::string_view name) { return InBuildFolder("bin", name); }

}  // namespace Testing
