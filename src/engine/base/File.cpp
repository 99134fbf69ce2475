/*
 * Wraps POSIX calls and std::filesystem so that failures surface as an Error with the path and the
 * system's reason. Whole-file reads and saves are built on FileReader and FileWriter. A save opens
 * a temporary file in the target's folder, fills it through Write, and takes the target's name in
 * Commit; AppendText instead writes to the target itself. RemoveLeftovers reads the process id
 * back out of temporary names, so it depends on how the FileWriter constructor builds them.
 */
#include "engine/base/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Morvex {
namespace {

namespace fs = std::filesystem;

// Followed by the process id and a count, as in ".saving-812-3". RemoveLeftovers splits at "-" and
// takes the second part, so the prefix must keep exactly one dash.
constexpr std::string_view kTemporaryPrefix = ".saving-";

// The default argument reads errno at the call, before formatting can change it. Callers that do
// other work after the failure pass the code themselves.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int code = errno) {
    throw Error("Could not {} \"{}\": {}", action, path, std::generic_category().message(code));
}

// The system may take fewer bytes than offered: after 4 of 10, the loop goes on with the other 6.
// An interrupted call returns -1, counts as 0 bytes and is repeated.
void WriteFully(int descriptor, ByteSpan bytes, std::string_view path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
}

void CreateFolderOf(const std::string& path) {
    if (const std::string folder = Path::GetDirectoryName(path); !folder.empty()) Directory::Create(folder);
}

}  // namespace

std::string Path::Combine(std::string_view first, std::string_view second) {
    if (first.empty() || IsAbsolute(second)) return std::string(second);
    if (second.empty()) return std::string(first);
    return fmt::format("{}{}{}", first, first.ends_with('/') ? "" : "/", second);
}

bool Path::IsAbsolute(std::string_view path) { return path.starts_with('/'); }

// Counts the depth part by part. "a/../b" goes 1, 0, 1 and passes; "a/../../b" drops to -1 and is
// refused at once; "a/.." ends at 0, which is the folder itself, and is refused too. Backslashes
// are converted first so that they also separate parts, and a NUL is refused because system calls
// would end the path there.
bool Path::StaysInside(std::string_view name) {
    const std::string path = WithSlashes(name);
    if (IsAbsolute(path) || path.find('\0') != std::string::npos) return false;
    int depth = 0;
    for (const std::string_view part : Strings::Split(path, '/')) {
        if (part == ".." && --depth < 0) return false;
        if (part != ".." && part != "." && !part.empty()) ++depth;
    }
    return depth > 0;
}

std::string Path::WithSlashes(std::string_view path) { return Strings::ReplaceAll(path, "\\", "/"); }

std::string Path::GetDirectoryName(std::string_view path) {
    const size_t slash = path.rfind('/');
    // Keeps at least one character, so that "/a" gives "/" and not an empty text.
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string Path::GetFileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    return name.substr(0, name.rfind('.'));
}

std::string Path::GetExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    const size_t dot = name.rfind('.');
    // Only the last dot counts: "a.tar.gz" gives ".gz". A name that ends in its dot has no
    // extension.
    return dot == std::string::npos || dot + 1 == name.size() ? "" : name.substr(dot);
}

bool File::Exists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

uint64_t File::Size(const std::string& path) { return FileReader(path).size(); }

Bytes File::ReadAllBytes(const std::string& path) {
    FileReader reader(path);
    // Files of the kernel report no size, so the end is found by reading.
    Bytes bytes(reader.size() + 1);
    // The spare byte lets a file of known size finish in one pass: for 100 bytes the buffer holds
    // 101, the read stops at 100, and the loop is skipped. A full buffer means there may be more,
    // so it grows and reads on.
    size_t length = reader.Read(bytes);
    while (length == bytes.size()) {
        bytes.resize(length * 2 + 4096);
        length += reader.Read(std::span(bytes).subspan(length));
    }
    bytes.resize(length);
    return bytes;
}

std::string File::ReadAllText(const std::string& path) { return Strings::Decode(ReadAllBytes(path)); }

void File::WriteAllBytes(const std::string& path, ByteSpan bytes) {
    FileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

void File::WriteAllText(const std::string& path, std::string_view text) { WriteAllBytes(path, AsBytes(text)); }

void File::AppendText(const std::string& path, std::string_view text) {
    CreateFolderOf(path);
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) Fail("open", path);
    // Closes the descriptor on every way out, also when WriteFully throws.
    const std::unique_ptr<const int, void (*)(const int*)> closer(&descriptor, [](const int* open) { ::close(*open); });
    WriteFully(descriptor, AsBytes(text), path);
}

void File::Copy(const std::string& source, const std::string& destination) {
    FileReader reader(source);
    FileWriter writer(destination);
    Bytes buffer(std::clamp<uint64_t>(reader.size(), 4096, 256 * 1024));
    while (const size_t length = reader.Read(buffer)) writer.Write(ByteSpan(buffer).first(length));
    writer.Commit();
}

void File::Move(const std::string& source, const std::string& destination) {
    CreateFolderOf(destination);
    // A rename works only within one file system; across two it fails and throws.
    if (::rename(source.c_str(), destination.c_str()) != 0) Fail("replace", destination);
}

bool File::Delete(const std::string& path) {
    if (!Exists(path)) return false;
    if (::unlink(path.c_str()) != 0) Fail("delete", path);
    return true;
}

bool Directory::Exists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void Directory::Create(const std::string& path) {
    std::error_code error;
    if (!Exists(path)) fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error.value());
}

void Directory::Delete(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("delete the folder", path, error.value());
}

std::vector<std::string> Directory::ListFiles(const std::string& path, bool recursive) {
    std::vector<std::string> names;
    std::error_code error, ignored;
    // A failed step sets `error`, which ends the loop and throws below, so no partial list is
    // returned. An entry whose type cannot be read is just left out.
    for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        if (!recursive) entry.disable_recursion_pending();
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().lexically_relative(path).string());
    }
    if (error) Fail("list the folder", path, error.value());
    std::ranges::sort(names);
    return names;
}

std::string Directory::Current() { return fs::current_path().string(); }

FileReader::FileReader(std::string path)
    : _path(std::move(path)), _descriptor(::open(_path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) Fail("open", _path);
    struct stat status{};
    // Opening a folder for reading succeeds, so it has to be refused here. The descriptor is
    // closed by hand because a constructor that throws never gets its destructor run.
    if (::fstat(_descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(_descriptor);
        Fail("open", _path, EISDIR);
    }
    _size = status.st_size;
}

FileReader::~FileReader() { ::close(_descriptor); }

size_t FileReader::Read(std::span<uint8_t> buffer) {
    const size_t length = ReadAt(_position, buffer);
    _position += length;
    return length;
}

// Reads at an explicit offset and leaves `_position` alone, so it does not disturb a sequence of
// Read calls. It repeats short reads until the buffer is full or a read gives 0, the end of the
// file.
size_t FileReader::ReadAt(uint64_t offset, std::span<uint8_t> buffer) const {
    size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t length = ::pread(_descriptor, buffer.data() + total, buffer.size() - total, offset + total);
        if (length == 0) break;
        if (length < 0 && errno != EINTR) Fail("read", _path);
        total += std::max<ssize_t>(length, 0);
    }
    return total;
}

FileWriter::FileWriter(std::string path) : _path(std::move(path)) {
    static std::atomic<uint64_t> s_count;
    if (Path::GetFileName(_path).empty()) Fail("create", _path, EINVAL);
    CreateFolderOf(_path);
    // The process id separates writers of different processes and the count those within one. The
    // file must lie in the target's folder, since the rename in Commit cannot cross file systems.
    _temporaryPath =
        Path::Combine(Path::GetDirectoryName(_path), fmt::format("{}{}-{}", kTemporaryPrefix, ::getpid(), ++s_count));
    _descriptor = ::open(_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (_descriptor < 0) Fail("create", _path);
}

// After a successful Commit both tests fail and nothing is left to do. If Commit throws midway,
// `_temporaryPath` is still set and the file is removed here.
FileWriter::~FileWriter() {
    if (_descriptor >= 0) ::close(_descriptor);
    if (!_temporaryPath.empty()) ::unlink(_temporaryPath.c_str());
}

void FileWriter::Write(ByteSpan bytes) { WriteFully(_descriptor, bytes, _path); }

void FileWriter::Commit(Flush flush) {
    // Flushing comes before the rename; otherwise a power cut could leave the new name on content
    // that never reached the disk.
    if (flush == Flush::Now && ::fdatasync(_descriptor) != 0) Fail("write", _path);
    // The member becomes -1 before the result is checked, so the destructor does not close the
    // descriptor again when this throws.
    if (::close(std::exchange(_descriptor, -1)) != 0) Fail("write", _path);
    if (::rename(_temporaryPath.c_str(), _path.c_str()) != 0) Fail("replace", _path);
    _temporaryPath.clear();
}

void FileWriter::FlushFileSystem(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", folder);
    // The code is saved first because close may overwrite errno.
    const int code = ::syncfs(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    if (code != 0) Fail("write", folder, code);
}

// Signal 0 delivers nothing and only checks the target. A process of another user gives EPERM, not
// ESRCH, and so counts as running. Ids of 0 and below would address groups of processes.
bool ProcessHasEnded(int id) { return id > 0 && ::kill(id, 0) != 0 && errno == ESRCH; }

void FileWriter::RemoveLeftovers(const std::string& folder) {
    if (!Directory::Exists(folder)) return;
    for (const std::string& file : Directory::ListFiles(folder)) {
        const std::string name = Path::GetFileName(file);
        if (!name.starts_with(kTemporaryPrefix)) continue;
        // An unreadable id becomes 0, which ProcessHasEnded never reports as ended, so that file
        // stays.
        const auto writer = Strings::ParseInt(Strings::Split(name, '-')[1]);
        if (ProcessHasEnded(writer.value_or(0))) File::Delete(Path::Combine(folder, file));
    }
}

}  // namespace Morvex
