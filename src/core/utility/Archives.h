#pragma once

#include <string>

#include "core/utility/Files.h"
#include "engine/base/File.h"

/// Zip archives and LZMA files. Safe on any thread. Corrupt input throws, and no file is ever left half written.
namespace Tavlo::Utility {

void ZipFolderTo(const std::string& srcFolder, const std::string& destZipPath);
/// An entry that would land outside `destFolder` is logged and skipped.
void UnzipToFolder(const std::string& srcZipPath, const std::string& destFolder);

/// Told of each piece that was written, and how far through the entries the work is. It may throw to stop the work.
using UnzipProgress = Morvex::Callback<void(const std::string& name, size_t bytes, float progress)>;
/// The same into a folder that exists, on two threads, which both call `progress`. All is on the disk when it returns.
void UnzipDurably(const std::string& srcZipPath, const std::string& destFolder, const UnzipProgress& progress);
/// A few files are best flushed one by one, and many all at once, though that waits for other programs' writes too.
Morvex::FileWriter::Flush FlushForBatch(size_t fileCount);

/// Told how many bytes the codec has read and written so far.
using CodeProgress = Morvex::Callback<void(uint64_t inSize, uint64_t outSize)>;

/// The format has a 13-byte header: five bytes of codec properties and the original length.
void Lzma(const InputStream& input, const OutputStream& output, const CodeProgress& progress = {});
void LzmaFileToFile(const std::string& inFile, const std::string& outFile, const CodeProgress& progress = {});
void LzmaDataToFile(Morvex::ByteSpan data, const std::string& outFile, const CodeProgress& progress = {});

void DeLzma(const InputStream& input, const OutputStream& output, const CodeProgress& progress = {});
void DeLzmaFileToFile(const std::string& inFile, const std::string& outFile, const CodeProgress& progress = {});
void DeLzmaDataToFile(Morvex::ByteSpan data, const std::string& outFile, const CodeProgress& progress = {});

}  // namespace Tavlo::Utility
