#include "core/utility/Archives.h"

#include <lzma.h>

#include <algorithm>
#include <future>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Zip.h"

namespace Tavlo::Utility {

using namespace Morvex;

namespace {

constexpr uint32_t kDictionarySize = 16 << 20;
constexpr size_t kSmallBatch = 64;
constexpr uint32_t kFastBytes = 32;
// A header names its own dictionary size, so a corrupt one must not decide how much memory is taken.
constexpr uint64_t kDecoderMemoryLimit = 512 << 20;

class Codec {
public:
    ~Codec() { lzma_end(&stream); }

    static void Check(lzma_ret result) {
        if (result == LZMA_MEM_ERROR || result == LZMA_MEMLIMIT_ERROR)
            throw Error("The LZMA stream needs too much memory");
        if (result != LZMA_OK && result != LZMA_STREAM_END) throw Error("The LZMA stream is corrupt or cut short");
    }

    void Run(const InputStream& input, const OutputStream& output, const CodeProgress& progress) {
        Bytes in(64 * 1024), out(256 * 1024);
        lzma_action action = LZMA_RUN;
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
            if (stream.avail_in == 0 && action == LZMA_RUN) {
                stream.next_in = in.data();
                stream.avail_in = input.read(in);
                if (stream.avail_in == 0) action = LZMA_FINISH;
            }
            stream.next_out = out.data();
            stream.avail_out = out.size();
            Check(result = lzma_code(&stream, action));
            output.write(ByteSpan(out).first(out.size() - stream.avail_out));
            progress(stream.total_in, stream.total_out);
        }
    }

    lzma_stream stream = LZMA_STREAM_INIT;
};

using Coder = void (*)(const InputStream&, const OutputStream&, const CodeProgress&);

void CodeToFile(Coder code, const InputStream& input, const std::string& outFile, const CodeProgress& progress) {
    FileWriter writer(outFile);
    code(input, {[&](ByteSpan bytes) { writer.Write(bytes); }}, progress);
    writer.Commit();
}

void CodeFile(Coder code, const std::string& inFile, const std::string& outFile, const CodeProgress& progress) {
    FileReader reader(inFile);
    CodeToFile(code, {[&](std::span<uint8_t> buffer) { return reader.Read(buffer); }, reader.size()}, outFile,
               progress);
}

void CodeData(Coder code, ByteSpan data, const std::string& outFile, const CodeProgress& progress) {
    const auto read = [&](std::span<uint8_t> buffer) {
        const size_t length = std::min(buffer.size(), data.size());
        std::ranges::copy(data.first(length), buffer.begin());
        data = data.subspan(length);
        return length;
    };
    CodeToFile(code, {read, data.size()}, outFile, progress);
}

void ExtractEntry(ZipReader& archive, size_t entry, const std::string& destFolder, FileWriter::Flush flush,
                  const Callback<void(size_t bytes)>& onWritten) {
    const std::string name = Path::WithSlashes(archive.names()[entry]);
    if (name.ends_with('/')) return;
    if (!Path::StaysInside(name))
        return Morvex::Log::Warning("The archive entry \"{}\" leads out of its folder and was skipped", name);
    FileWriter writer(Path::Combine(destFolder, name));
    archive.Extract(entry, [&](ByteSpan bytes) {
        writer.Write(bytes);
        onWritten(bytes.size());
    });
    writer.Commit(flush);
}

}  // namespace

void ZipFolderTo(const std::string& srcFolder, const std::string& destZipPath) {
    const std::string folder = Path::WithSlashes(srcFolder);
    ZipWriter archive(destZipPath);
    for (const std::string& name : Directory::ListFiles(folder)) {
        if (const std::string path = Path::Combine(folder, name); path != destZipPath) archive.AddFile(name, path);
    }
    archive.Commit();
}

void UnzipToFolder(const std::string& srcZipPath, const std::string& destFolder) {
    ZipReader archive(srcZipPath);
    for (size_t entry = 0; entry < archive.names().size(); ++entry)
        ExtractEntry(archive, entry, destFolder, FileWriter::Flush::Later, {});
}

void UnzipDurably(const std::string& srcZipPath, const std::string& destFolder, const UnzipProgress& progress) {
    ZipReader first(srcZipPath), second(srcZipPath);
    const size_t count = first.names().size();
    const FileWriter::Flush flush = FlushForBatch(count);
    std::atomic<size_t> finished = 0;
    // Divided by name, so that of two entries with the same one the later still wins.
    const auto extractHalf = [&](ZipReader& archive, size_t half) {
        for (size_t entry = 0; entry < count; ++entry) {
            const std::string& name = archive.names()[entry];
            if (std::hash<std::string>()(name) % 2 != half) continue;
            ExtractEntry(archive, entry, destFolder, flush, [&](size_t bytes) {
                progress(name, bytes, static_cast<float>(finished) / static_cast<float>(count));
            });
            ++finished;
        }
    };
    auto helper = std::async(std::launch::async, [&] { extractHalf(second, 1); });
    extractHalf(first, 0);
    helper.get();
    if (flush == FileWriter::Flush::Later) FileWriter::FlushFileSystem(destFolder);
}

FileWriter::Flush FlushForBatch(size_t fileCount) {
    return fileCount <= kSmallBatch ? FileWriter::Flush::Now : FileWriter::Flush::Later;
}

void Lzma(const InputStream& input, const OutputStream& output, const CodeProgress& progress) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = kDictionarySize;
    options.nice_len = kFastBytes;
    options.ext_flags = 0;  // no end marker
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    Bytes header(5);
    Codec::Check(lzma_properties_encode(filters, header.data()));
    AppendLittleEndian<uint64_t>(header, input.length);
    output.write(header);

    Codec codec;
    Codec::Check(lzma_raw_encoder(&codec.stream, filters));
    codec.Run(input, output, progress);
    if (codec.stream.total_in != input.length) throw Error("The input changed its length while it was compressed");
}

void DeLzma(const InputStream& input, const OutputStream& output, const CodeProgress& progress) {
    Codec codec;
    Codec::Check(lzma_alone_decoder(&codec.stream, kDecoderMemoryLimit));
    codec.Run(input, output, progress);
}

void LzmaFileToFile(const std::string& inFile, const std::string& outFile, const CodeProgress& progress) {
    CodeFile(Lzma, inFile, outFile, progress);
}

void LzmaDataToFile(ByteSpan data, const std::string& outFile, const CodeProgress& progress) {
    CodeData(Lzma, data, outFile, progress);
}

void DeLzmaFileToFile(const std::string& inFile, const std::string& outFile, const CodeProgress& progress) {
    CodeFile(DeLzma, inFile, outFile, progress);
}

void DeLzmaDataToFile(ByteSpan data, const std::string& outFile, const CodeProgress& progress) {
    CodeData(DeLzma, data, outFile, progress);
}

}  // namespace Tavlo::Utility
