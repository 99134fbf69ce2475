#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

namespace Morvex {

/// Paths as text, with "/" between their parts. Nothing here touches the disk.
namespace Path {

/// An absolute `second` is the result by itself.
std::string Combine(std::string_view first, std::string_view second);
bool IsAbsolute(std::string_view path);
/// For names that come from outside: false when `name` is empty, absolute or climbs out of the folder it is joined to.
bool StaysInside(std::string_view name);
std::string WithSlashes(std::string_view path);
std::string GetDirectoryName(std::string_view path);
std::string GetFileName(std::string_view path);
std::string GetFileNameWithoutExtension(std::string_view path);
/// With its dot; empty when there is none.
std::string GetExtension(std::string_view path);

}  // namespace Path

/// Whole files. Safe on any thread. Failures throw an Error that names the file.
namespace File {

bool Exists(const std::string& path);
uint64_t Size(const std::string& path);
Bytes ReadAllBytes(const std::string& path);
/// As UTF-8, honouring a byte-order mark.
std::string ReadAllText(const std::string& path);
/// Through a FileWriter: the file holds either its old content or all of the new.
void WriteAllBytes(const std::string& path, ByteSpan bytes);
void WriteAllText(const std::string& path, std::string_view text);
void AppendText(const std::string& path, std::string_view text);
void Copy(const std::string& source, const std::string& destination);
/// Replaces `destination` in one step, making its folder first.
void Move(const std::string& source, const std::string& destination);
/// False when there was no such file.
bool Delete(const std::string& path);

}  // namespace File

namespace Directory {

bool Exists(const std::string& path);
/// With all missing parents.
void Create(const std::string& path);
/// With all that it holds; a missing folder is no error.
void Delete(const std::string& path);
/// The files in the folder and, if `recursive`, below it: relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& path, bool recursive = true);
std::string Current();

}  // namespace Directory

/// Whether the process of this id has ended, so that what it left in a shared folder under its id is in use no more.
/// An id of 0 or less is no process's.
bool ProcessHasEnded(int id);

/// An open file, read in sequence or at given offsets.
class FileReader {
public:
    explicit FileReader(std::string path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    uint64_t size() const { return _size; }
    /// Both give the number of bytes read, which falls short of the buffer only at the end of the file.
    size_t Read(std::span<uint8_t> buffer);
    size_t ReadAt(uint64_t offset, std::span<uint8_t> buffer) const;

private:
    std::string _path;
    int _descriptor;
    uint64_t _size = 0;
    uint64_t _position = 0;
};

/// The one way in which files are saved: writes beside `path` and renames on Commit, so that a kill or a full disk
/// leaves the old content whole. Makes missing folders. Without a Commit nothing stays behind.
class FileWriter {
public:
    /// Flushed content survives a power cut too. Whoever writes many files defers that to one FlushFileSystem.
    enum class Flush { Now, Later };

    explicit FileWriter(std::string path);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(ByteSpan bytes);
    void Commit(Flush flush = Flush::Now);

    /// Waits until all that was written to the file system of `folder` is on its disk.
    static void FlushFileSystem(const std::string& folder);
    /// Removes what writers of killed processes left in and below `folder`.
    static void RemoveLeftovers(const std::string& folder);

private:
    std::string _path;
    std::string _temporaryPath;
    int _descriptor = -1;
};

}  // namespace Morvex
