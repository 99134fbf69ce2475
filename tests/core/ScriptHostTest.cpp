/*
 * Checks where scripts are found, how the package file is read, and that the script host survives
 * being destroyed by a script. Tests write packages and loose scripts below data/RuntimeFiles,
 * then run Lua or open the package directly. Damage is made by changing bytes of one well-formed
 * package built by the fixture.
 */
#include <filesystem>

#include "core/LuaScriptManager.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Tavlo;

class ScriptHost : public EngineTest {
protected:
    std::string WritePackage(ByteSpan bytes) { return folder.Write("data/RuntimeFiles/lua.pak", AsText(bytes)); }

    const Bytes _package =
        VirtualFilePackage::Build({{"lua64/a/b.lua", ToBytes("return 'packed'")}, {"other", ToBytes("2")}});
    // The index closes the package with 20 bytes an entry, so the first of two entries starts 40
    // bytes before the end.
    const size_t _firstEntry = _package.size() - 40;
};

TEST_F(ScriptHost, LooksInDownloadsThenLooseScriptsThenThePackage) {
    WritePackage(_package);
    EXPECT_EQ(RunLua("return require('a.b')"), "packed");
    folder.Write("data/RuntimeFiles/lua64/a/b.lua", "return 'loose'");
    EXPECT_EQ(RunLua("return Tavlo.Utility.DoFileEx('a/b.lua')"), "loose");
    folder.Write("data/RuntimeFiles/download/a/b.lua", "return 'downloaded'");
    // DoFileEx looks the file up anew and finds the download, while require hands back the module
    // it loaded at first.
    EXPECT_EQ(RunLua("return Tavlo.Utility.DoFileEx('a/b') .. require('a.b')"), "downloadedpacked");

    const std::string runtime = folder / "data/RuntimeFiles";
    EXPECT_THAT(
        LuaError("require('gone')"),
        testing::EndsWith(fmt::format("\n\tno file '{0}/download/gone.lua'\n\tno file '{0}/lua64/gone.lua'", runtime)));
}

TEST_F(ScriptHost, AnApplicationMayShipItsOwnSupportScript) {
    folder.Write("data/RuntimeFiles/lua64/morvex.lua", "isnull = 'own'");
    EXPECT_EQ(RunLua("return isnull"), "own");
}

TEST_F(ScriptHost, PackagePathsAreNormalisedAndTheFirstRepeatedEntryWins) {
    Bytes bytes = _package;
    // Gives the second entry the id of the first, so two entries claim the same file. The 7 bytes
    // added next are too few for an entry and are passed over.
    std::copy_n(&bytes[_firstEntry], 8, &bytes[_firstEntry + 20]);
    bytes.resize(bytes.size() + 7);
    VirtualFilePackageManager packages;
    packages.AddPackage(folder / "missing.pak", FileAccess::Read);
    packages.AddPackage(WritePackage(bytes), FileAccess::Read);
    // The leading slash, the backslash, the capitals and the trailing space are all evened out
    // before the lookup.
    EXPECT_EQ(packages.ReadFile("/Lua64\\A/b.lua "), ToBytes("return 'packed'"));
    packages.Destroy();
    EXPECT_FALSE(packages.ReadFile("lua64/a/b.lua"));
}

TEST_F(ScriptHost, ADamagedPackageNeverGivesHalfAFile) {
    const uint64_t id = VirtualFilePackage::RelativePathToFileId("lua64/a/b.lua");
    Bytes overlong = _package;
    // The entry now claims more bytes than the package holds.
    overlong[_firstEntry + 16] = 200;
    for (const Bytes& bytes : {overlong, Bytes(3), Bytes(100, 0xFF), Bytes(_package.begin(), _package.begin() + 12)}) {
        EXPECT_FALSE(VirtualFilePackage(WritePackage(bytes), FileAccess::Read).FindFileIndex(id));
        EXPECT_EQ(TakeLogged(LogType::Error, "lua.pak\" is damaged"), 1);
    }

    const std::string path = WritePackage(_package);
    const VirtualFilePackage package(path, FileAccess::Read);
    // Cut after opening, the file no longer has the bytes that the index promised. The read gives
    // nothing, not the part that is left.
    std::filesystem::resize_file(path, 12);
    EXPECT_FALSE(package.ReadFile(package.FindFileIndex(id)));
}

TEST_F(ScriptHost, AScriptMayDestroyItsOwnHost) {
    const Ref<GameObject> root = StartManagers();
    LuaScriptManager& manager = *LuaScriptManager::Instance();
    EXPECT_GT(manager.GetMemoryCount(), 0);
    // The host goes away while its own script is still running, and collectgarbage shows that Lua
    // can be used until the script returns.
    RunLua("Morvex.Object.DestroyImmediate(Morvex.GameObject.FindWithTag('AppRoot')) collectgarbage()");
    EXPECT_EQ(manager.GetMemoryCount(), 0);
    EXPECT_FALSE(root);
    // A further frame has to pass without the destroyed host.
    Step();
}

}  // namespace
}  // namespace Testing
