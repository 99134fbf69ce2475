/*
 * Reads and writes zip archives through libzip and turns its error codes into an Error with the
 * archive's path. A reader lists the names once, when it opens, and an entry's place in that list
 * is also its index in the library. A writer only collects sources; compressing and writing happen
 * in Commit, so what the sources refer to must last until then. An archive that is dropped without
 * Commit is discarded and writes nothing.
 */
#include "engine/base/Zip.h"

#include <zip.h>

#include <array>
#include <tuple>

#include "engine/base/Error.h"
#include "engine/base/File.h"

namespace Morvex {
namespace {

constexpr size_t kBufferSize = 256 * 1024;
// The day is in the low five bits, the month in the four above them, and the years since 1980
// above those.
constexpr zip_uint16_t kFirstZipDate = 1 << 5 | 1;  // 1 January 1980

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
    throw Error("Zip archive \"{}\": {}", path, reason);
}

zip* Open(const std::string& path, int flags) {
    int code = 0;
    if (zip* archive = zip_open(path.c_str(), flags, &code)) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied, because the text belongs to the error that the next line clears.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(path, reason);
}

void AddEntry(zip* archive, const std::string& path, const std::string& name, zip_source_t* source) {
    // The archive owns the source once it has been added. Until then it is ours, so a failure,
    // such as a name that is already there, has to free it.
    if (source && zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) return;
    zip_source_free(source);
    Fail(path, fmt::format("{}: {}", name, zip_strerror(archive)));
}

}  // namespace

void ZipCloser::operator()(zip* archive) const { zip_discard(archive); }

// The path is declared before the archive and so is ready when Open reads it.
ZipReader::ZipReader(std::string path) : _path(std::move(path)), _archive(Open(_path, ZIP_RDONLY)) {
    // The library takes an empty file for an empty archive.
    if (File::Size(_path) == 0) Fail(_path, "the file is empty");
    for (zip_int64_t entry = 0; entry < zip_get_num_entries(_archive.get(), 0); ++entry) {
        const char* name = zip_get_name(_archive.get(), entry, ZIP_FL_ENC_GUESS);
        if (!name) Fail(_path, zip_strerror(_archive.get()));
        _names.emplace_back(name);
    }
}

std::optional<size_t> ZipReader::Find(const std::string& name) const {
    // The match is exact, case included. A missing name gives -1.
    const zip_int64_t entry = zip_name_locate(_archive.get(), name.c_str(), 0);
    return entry < 0 ? std::nullopt : std::optional<size_t>(entry);
}

// The pieces lie in the reader's one buffer, so each is valid only until `receive` returns, and
// `receive` must not extract from the same reader.
void ZipReader::Extract(size_t entry, const Callback<void(ByteSpan)>& receive) {
    const auto fail = [&](const char* reason) { Fail(_path, fmt::format("{}: {}", _names.at(entry), reason)); };
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), entry, 0), zip_fclose);
    if (!file) fail(zip_strerror(_archive.get()));
    _buffer.resize(kBufferSize);
    // 0 is the end of the entry. An error is negative and so enters the loop, where it is told
    // apart before the length is used.
    while (const zip_int64_t length = zip_fread(file.get(), _buffer.data(), _buffer.size())) {
        if (length < 0) fail(zip_file_strerror(file.get()));
        receive(ByteSpan(_buffer).first(length));
    }
}

Bytes ZipReader::Read(size_t entry, size_t maxSize) {
    Bytes content;
    Extract(entry, [&](ByteSpan piece) {
        // Tested before the piece is added, so the content never grows past the limit; exactly
        // `maxSize` bytes are still accepted.
        if (content.size() + piece.size() > maxSize) Fail(_path, _names[entry] + " is too large");
        content.insert(content.end(), piece.begin(), piece.end());
    });
    return content;
}

ZipWriter::ZipWriter(std::string path) : _path(std::move(path)), _archive(Open(_path, ZIP_CREATE | ZIP_TRUNCATE)) {}

void ZipWriter::AddFile(const std::string& name, const std::string& sourcePath) {
    // Start 0 and length 0 mean the whole file.
    AddEntry(_archive.get(), _path, name, zip_source_file(_archive.get(), sourcePath.c_str(), 0, 0));
}

void ZipWriter::Add(const std::string& name, Bytes content) {
    // The library does not copy the buffer, so the writer keeps the content until the archive is
    // written.
    const Bytes& kept = _contents.emplace_back(std::move(content));
    AddEntry(_archive.get(), _path, name, zip_source_buffer(_archive.get(), kept.data(), kept.size(), 0));
    // Not the present time, so that equal content gives an equal archive.
    zip_file_set_dostime(_archive.get(), zip_get_num_entries(_archive.get(), 0) - 1, 0, kFirstZipDate, 0);
}

void ZipWriter::Commit() {
    if (zip_get_num_entries(_archive.get(), 0) == 0) {
        // The library writes no archive without entries: such a one is just its closing record.
        return File::WriteAllBytes(_path, std::array<uint8_t, 22>{'P', 'K', 5, 6});
    }
    if (const std::string folder = Path::GetDirectoryName(_path); !folder.empty()) Directory::Create(folder);
    // The library itself writes beside the file and renames.
    if (zip_close(_archive.get()) != 0) Fail(_path, zip_strerror(_archive.get()));
    // A successful zip_close has freed the archive, and discarding it again would free it twice.
    // After a failure it is still ours. The writer has no archive from here on, so nothing may be
    // added after Commit.
    std::ignore = _archive.release();
}

}  // namespace Morvex
