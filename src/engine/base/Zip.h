#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

struct zip;

namespace Morvex {

struct ZipCloser {
    void operator()(zip* archive) const;
};

/// An open zip archive, for one thread at a time. Failures throw an Error that names the archive.
class ZipReader {
public:
    explicit ZipReader(std::string path);

    /// In the archive's order; those of folders end in "/". Entries are addressed by their place here.
    const std::vector<std::string>& names() const { return _names; }
    std::optional<size_t> Find(const std::string& name) const;

    /// Hands over the content piece by piece. Its checksum is tested last, so use nothing until this returns.
    void Extract(size_t entry, const Callback<void(ByteSpan)>& receive);
    /// Throws once the content proves longer than `maxSize`, whatever the archive claims.
    Bytes Read(size_t entry, size_t maxSize);

private:
    std::string _path;
    std::unique_ptr<zip, ZipCloser> _archive;
    std::vector<std::string> _names;
    Bytes _buffer;
};

/// Makes a zip archive with deflated entries and UTF-8 names. Nothing is at `path` but the old file until Commit.
class ZipWriter {
public:
    explicit ZipWriter(std::string path);

    /// The file is read during Commit.
    void AddFile(const std::string& name, const std::string& sourcePath);
    void Add(const std::string& name, Bytes content);
    void Commit();

private:
    std::string _path;
    std::vector<Bytes> _contents;
    std::unique_ptr<zip, ZipCloser> _archive;
};

}  // namespace Morvex
