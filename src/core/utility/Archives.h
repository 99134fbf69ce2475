#pragma once

#include <string>

#include "core/utility/Files.h"

/// Zip archives and LZMA files. Safe on any thread. Corrupt input throws, and no file is ever left half written.
namespace Tavlo::Utility {

void ZipFolderTo(const std::string& srcFolder, const std::string& destZipPath);
/// An entry that would land outside `destFolder` is logged and skipped.
void UnzipToFolder(const std::string& srcZipPath, const std::string& destFolder);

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
