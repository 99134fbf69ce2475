/*
 * Fills the script table "Utility" with logging, script loading, file, checksum, archive and path
 * functions, and teaches the binding layer to accept Lua files as streams. When a bound function
 * takes an InputStream or OutputStream, the matching Converter checks the argument and wraps it in
 * a callback that reads or writes the C file behind it. The callbacks refer to the argument by its
 * stack index, so such a stream is usable only during the call that received it. BindUtility
 * obtains the table once and passes it to four helpers, one per subject.
 */
#include <cstdio>

#include "bindings/Binding.h"
#include "core/LuaScriptManager.h"
#include "core/utility/Archives.h"
#include "core/utility/Checksums.h"
#include "core/utility/Files.h"
#include "core/utility/Logging.h"
#include "core/utility/Paths.h"

namespace Morvex::Lua {

/// A script's streams are the files of its `io` library.
struct StreamConverter : Detail::OfType<LUA_TUSERDATA> {
    // luaL_testudata yields null for a value of another type instead of raising a Lua error, so
    // both a wrong type and a handle whose FILE pointer is null end in the same ConversionError.
    static std::FILE* ReadFile(lua_State* L, int index) {
        auto* file = static_cast<std::FILE**>(luaL_testudata(L, index, LUA_FILEHANDLE));
        if (!file || !*file) throw ConversionError(L, index, "an open file");
        return *file;
    }
};

template <>
struct Converter<Tavlo::InputStream> : StreamConverter {
    // Besides the reader, the stream carries the number of bytes left from the current position,
    // found by seeking to the end and back. For a file of 100 bytes of which a script has read 30,
    // it reports 70.
    static Tavlo::InputStream Read(lua_State* L, int index) {
        std::FILE* file = ReadFile(L, index);
        const long position = std::ftell(file);
        std::fseek(file, 0, SEEK_END);
        const long end = std::ftell(file);
        // Without this step the first read would start at the end of the file and return nothing.
        std::fseek(file, position, SEEK_SET);
        return {[L, index](std::span<uint8_t> buffer) {
                    std::FILE* open = ReadFile(L, index);  // a progress callback may have closed it
                    const size_t length = std::fread(buffer.data(), 1, buffer.size(), open);
                    // fread returns a short count both at the end of the file and on failure, and
                    // ferror tells them apart. A plain end gives the shorter length, down to 0.
                    if (std::ferror(open)) throw Error("The stream cannot be read");
                    return length;
                },
                static_cast<uint64_t>(end - position)};
    }
};

template <>
struct Converter<Tavlo::OutputStream> : StreamConverter {
    static Tavlo::OutputStream Read(lua_State* L, int index) {
        // The result is dropped on purpose: the call rejects a bad argument while arguments are
        // still being converted, before the bound function has begun its work.
        ReadFile(L, index);
        return {[L, index](ByteSpan bytes) {
            // The handle is looked up again for each block, so a file closed between two writes
            // raises an error instead of being written through a stale pointer. A partial write
            // counts as a failure.
            if (std::fwrite(bytes.data(), 1, bytes.size(), ReadFile(L, index)) < bytes.size())
                throw Error("The stream cannot be written");
        }};
    }
};

}  // namespace Morvex::Lua

namespace Tavlo {
namespace {

/// The arguments of a format come one by one, or as one list.
template <auto kLog>
void LogFormatted(std::string_view format, const Lua::Arguments& arguments) {
    // The log function is a template argument, so one body serves the three severities and each
    // instantiation has a plain function address to bind.
    std::vector<LuaValue> values = arguments;
    // A single table is unpacked into its elements, so passing {1, 2} gives the same result as
    // passing 1, 2. With two or more arguments a table stays one value and is turned into text
    // like the rest.
    if (values.size() == 1 && values[0].IsTable()) values = Lua::As<std::vector<LuaValue>>(values[0]);
    std::vector<std::string> texts;
    // Each value becomes text before formatting, so the log function receives strings even for
    // numbers.
    for (const LuaValue& value : values) texts.push_back(value.ToString());
    kLog(format, texts);
}

void BindLogAndScripts(Lua::ClassBuilder<void> utility) {
    utility.Static("Log", &Utility::Log)
        .Static("LogWarning", &Utility::LogWarning)
        .Static("LogError", &Utility::LogError)
        .Static("LogFormat", &LogFormatted<Utility::LogFormat>)
        .Static("LogWarningFormat", &LogFormatted<Utility::LogWarningFormat>)
        .Static("LogErrorFormat", &LogFormatted<Utility::LogErrorFormat>)
        .Static("DoFile", &Utility::DoFile)
        .Static("DoFileEx", &Utility::DoFileEx)
        .Static("DoString", &Utility::DoString)
        .Static("DoStringEx", &Utility::DoStringEx);
}

void BindFiles(Lua::ClassBuilder<void> utility) {
    utility.Static("MakeSureCanSaveToPath", &Utility::MakeSureCanSaveToPath)
        .Static("ForceWriteAllBytes", &Utility::ForceWriteAllBytes)
        .Static("WriteAllText", &Utility::WriteAllText)
        .Static("ReadAllText", &Utility::ReadAllText)
        .Static("ReadAllLines", &Utility::ReadAllLines)
        .Static("ReadFileToLua", &Utility::ReadFileToLua)
        .Static("FileExists", &Utility::FileExists)
        .Static("DirectoryExists", &Utility::DirectoryExists)
        .Static("CreateDirectory", &Utility::CreateDirectory)
        .Static("RemoveFile", &Utility::RemoveFile)
        .Static("ForceCopyFile", &Utility::ForceCopyFile)
        .Static("CopyDirectory", &Utility::CopyDirectory)
        .Static("CopyStream", &Utility::CopyStream)
        .Static("SetNoBackupFlag", &Utility::SetNoBackupFlag);
}

void BindChecksumsAndArchives(Lua::ClassBuilder<void> utility) {
    // The lambda gives scripts a GetCRC32 that takes the bytes and nothing else. Defaults(nullptr)
    // on the six LZMA functions supplies the last argument when a script leaves it out.
    utility.StaticProperty("crcTable", &Utility::crcTable, &Utility::SetCrcTable)
        .Static("GetCRC32", [](ByteSpan bytes) { return Utility::GetCRC32(bytes); })
        .Static("MD5", &Utility::MD5)
        .Static("FileMD5", &Utility::FileMD5)
        .Static("StringToBase64", &Utility::StringToBase64)
        .Static("StringFromBase64", &Utility::StringFromBase64)
        .Static("ZipFolderTo", &Utility::ZipFolderTo)
        .Static("UnzipToFolder", &Utility::UnzipToFolder)
        .Static("Lzma", &Utility::Lzma, Defaults(nullptr))
        .Static("LzmaFileToFile", &Utility::LzmaFileToFile, Defaults(nullptr))
        .Static("LzmaDataToFile", &Utility::LzmaDataToFile, Defaults(nullptr))
        .Static("DeLzma", &Utility::DeLzma, Defaults(nullptr))
        .Static("DeLzmaFileToFile", &Utility::DeLzmaFileToFile, Defaults(nullptr))
        .Static("DeLzmaDataToFile", &Utility::DeLzmaDataToFile, Defaults(nullptr));
}

void BindPaths(Lua::ClassBuilder<void> utility) {
    // TickCount is a property with a getter, so scripts read it without call brackets, unlike the
    // path functions after it.
    utility.StaticProperty("TickCount", &Utility::TickCount)
        .Static("GetRuntimeFilesPath", &Utility::GetRuntimeFilesPath)
        .Static("GetPersistentFilesPath", &Utility::GetPersistentFilesPath)
        .Static("GetRuntimeDownloadPath", &Utility::GetRuntimeDownloadPath)
        .Static("GetRuntimeLuaFolderName", &Utility::GetRuntimeLuaFolderName)
        .Static("GetRuntimeLuaPath", &Utility::GetRuntimeLuaPath)
        .Static("IsX64", &Utility::IsX64)
        .Static("MakeSeparateResourcePath", &Utility::MakeSeparateResourcePath)
        .Static("MakeSqliteConfigFullPath", &Utility::MakeSqliteConfigFullPath)
        .Static("MakePersistentFilePath", &Utility::MakePersistentFilePath)
        .Static("GetAppConfigPath", &Utility::GetAppConfigPath)
        .Static("GetStreamingAssetsBaseUrl", &Utility::GetStreamingAssetsBaseUrl)
        .Static("GetCurrentDirectory", &Utility::GetCurrentDirectory)
        .Static("CombinePath", &Utility::CombinePath)
        .Static("GetCurrentPlatformName", &Utility::GetCurrentPlatformName)
        .Static("PlatformToName", &Utility::PlatformToName);
}

}  // namespace

void BindUtility(const Modules& modules) {
    // The helpers take the builder by value, yet they all add to this one table, so a name used in
    // one must not be reused in another by accident.
    const auto utility = modules.tavlo.Table("Utility");
    BindLogAndScripts(utility);
    BindFiles(utility);
    BindChecksumsAndArchives(utility);
    BindPaths(utility);
}

}  // namespace Tavlo
