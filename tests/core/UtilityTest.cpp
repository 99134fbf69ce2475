/*
 * Compares checksums, encodings and archives with known values and with the xz, zip and unzip
 * programs, so that agreement does not rest on the code's own reader and writer alone. It also
 * checks file copying and formatted logging, and that a failed unpacking leaves existing files as
 * they were. The outside programs must be installed for the archive cases to run.
 */
#include "core/utility/Archives.h"
#include "core/utility/Checksums.h"
#include "engine/base/File.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Utilities = EngineTest;

std::string LongText() {
    std::string text;
    // The same text at every call, over 200,000 characters. The numbers repeat after 10007 steps,
    // which gives a packer distant matches to find.
    for (int i = 0; i < 60'000; ++i) text += std::to_string(i * 7919 % 10007);
    return text;
}

TEST_F(Utilities, ChecksumsAndEncodingsGiveTheKnownValues) {
    // This is the check value of CRC-32/MPEG-2; the CRC-32 used in zip files would give
    // 0xCBF43926.
    EXPECT_EQ(Utility::GetCRC32("123456789"), 0x0376E6E7u);
    EXPECT_EQ(Utility::MD5({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utility::StringToBase64("مرحبا"), "2YXYsdit2KjYpw==");
    EXPECT_EQ(Utility::StringFromBase64("2YXYsdit\n2KjYpw=="), "مرحبا");
    // In turn: a length that is no multiple of four, padding in the middle, a foreign character,
    // and nothing but padding.
    for (const char* text : {"YWJ", "Y=Jj", "YW*j", "===="})
        EXPECT_THROW(Utility::StringFromBase64(text), Error) << text;
}

TEST_F(Utilities, ScriptsLogWithFormats) {
    // The values may come one by one or in a table, and both calls log "2-a".
    RunLua("Tavlo.Utility.LogWarningFormat('{1}-{0}', 'a', 2) Tavlo.Utility.LogWarningFormat('{1}-{0}', {'a', 2})");
    EXPECT_EQ(TakeLogged(LogType::Warning, "2-a"), 2);
}

TEST_F(Utilities, CopyingKeepsInnerFoldersAndAFileCopiedOntoItself) {
    // The source folder's full path occurs again inside it. Code that removed that text wherever
    // it appears would lose the inner folders.
    const std::string inner = folder.path().substr(1) + "/from/a.lua";
    folder.Write("from/" + inner, "a");
    folder.Write("from/b.txt", "b");
    Utility::CopyDirectory(folder / "from", folder / "to", "*.lua");
    EXPECT_THAT(Directory::ListFiles(folder / "to"), ElementsAre(inner));

    // Two spellings of one file. Emptying the target before reading the source would destroy it.
    Utility::ForceCopyFile(folder / "from/b.txt", folder / "from/../from/b.txt");
    EXPECT_EQ(Utility::ReadAllText(folder / "from/b.txt"), "b");
}

TEST_F(Utilities, LzmaAgreesWithXz) {
    for (const std::string& text : {std::string(), std::string("0123456789"), LongText()}) {
        Utility::LzmaDataToFile(AsBytes(text), folder / "ours.7z");
        const Bytes ours = File::ReadAllBytes(folder / "ours.7z");
        // 93 is (2 * 5 + 0) * 9 + 3, for pb 2, lp 0 and lc 3, and the next four bytes are a
        // dictionary size of 16 MiB, lowest byte first. The unpacked length follows in eight
        // bytes.
        EXPECT_THAT(ByteSpan(ours).first(5), ElementsAre(93, 0, 0, 0, 1));
        EXPECT_EQ(LoadLittleEndian<uint64_t>(&ours[5]), text.size());
        EXPECT_EQ(OutputOf({"xz", "--format=lzma", "-d"}, {.input = std::string(AsText(ours))}), text);

        for (const std::string& packed :
             {std::string(AsText(ours)), OutputOf({"xz", "--format=lzma"}, {.input = text})}) {
            Utility::DeLzmaFileToFile(folder.Write("in.7z", packed), folder / "out");
            EXPECT_EQ(Utility::ReadAllText(folder / "out"), text);
        }
    }
}

TEST_F(Utilities, ScriptsUseTheirFilesAsStreams) {
    EXPECT_EQ(RunLua(R"(
        local plain, packed, again = io.tmpfile(), io.tmpfile(), io.tmpfile()
        plain:write("hello") plain:seek("set")
        Tavlo.Utility.Lzma(plain, packed) packed:seek("set")
        Tavlo.Utility.DeLzma(packed, again) again:seek("set")
        return again:read("*a"))"),
              "hello");
}

TEST_F(Utilities, ZipAgreesWithZipAndUnzip) {
    folder.Write("tree/a", LongText());
    folder.Write("tree/sub/عربي.txt", "b");
    Utility::ZipFolderTo(folder / "tree/", folder / "ours.zip");
    // The commands run inside the tree, so the stored names are relative to it, and the UTF-8
    // locale is for the Arabic file name.
    const ProcessOptions inTree{.folder = folder / "tree", .environment = {"LC_ALL=C.UTF-8"}};
    OutputOf({"unzip", "../ours.zip", "-d", "../by-unzip"}, inTree);
    OutputOf({"zip", "-r", "../theirs.zip", "."}, inTree);
    Utility::UnzipToFolder(folder / "theirs.zip", folder / "by-us");
    for (const char* copy : {"by-unzip", "by-us"}) OutputOf({"diff", "-r", folder / "tree", folder / copy});
}

TEST_F(Utilities, BadArchivesWriteNothingOutsideAndNothingPartial) {
    ZipWriter writer(folder / "bad.zip");
    writer.Add("../escape", ToBytes("x"));
    writer.Add("kept", ToBytes(LongText()));
    writer.Commit();
    Bytes zip = File::ReadAllBytes(folder / "bad.zip");
    // The first entry holds one byte, so the middle of the archive falls into the packed data of
    // "kept", which can then no longer be unpacked correctly.
    zip[zip.size() / 2] ^= 1;
    const std::string kept = folder.Write("out/kept", "old");
    EXPECT_THROW(Utility::UnzipToFolder(folder.Write("bad.zip", AsText(zip)), folder / "out"), Error);
    EXPECT_THROW(Utility::UnzipToFolder(folder.Write("empty.zip", ""), folder / "out"), Error);

    Utility::LzmaDataToFile(AsBytes(LongText()), folder / "whole.7z");
    const Bytes lzma = File::ReadAllBytes(folder / "whole.7z");
    // Half a stream is aimed at the existing file, which must still read "old" at the end.
    EXPECT_THROW(Utility::DeLzmaDataToFile(ByteSpan(lzma).first(lzma.size() / 2), kept), Error);

    EXPECT_FALSE(File::Exists(folder / "escape"));
    // The listing would also show a temporary file left behind.
    EXPECT_THAT(Directory::ListFiles(folder / "out"), ElementsAre("kept"));
    EXPECT_EQ(Utility::ReadAllText(kept), "old");
}

}  // namespace
}  // namespace Testing
