/*
 * Checks the text format of SimpleConfig, the settings that Lua scripts save, and the paths built
 * for different platforms. The tests write a file or let a script save one, then compare values,
 * the exact text or the path that results. The fixture is EngineTest under another name.
 */
#include "core/SimpleConfig.h"
#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Config = EngineTest;

TEST_F(Config, ReadsLinesAndWritesThemBackInOrder) {
    // The literal is split after the byte order mark because \xBF would take the following b as
    // another hex digit. On reading, a lone \r ends a line, the first = splits it, lines lacking a
    // key or a value are dropped, and the repeated b keeps its first place with its last value.
    const std::string path = folder.Write("config.ini",
                                          "\xEF\xBB\xBF"
                                          "b=1\r\n Language =  ar \ra=b=c\n=x\nx=\nx\nb = 2\n#c=d");
    SimpleConfig config(path);
    config.SetBoolean("UseZipPatch", true);
    config.SetFloat("f", 1.0f / 3);
    // An empty value removes the entry, so reading it gives the default again.
    config.SetString("Language", "");
    EXPECT_EQ(File::ReadAllText(path), "b = 2\na = b=c\n#c = d\nUseZipPatch = True\nf = 0.3333333\n");
    EXPECT_EQ(config.GetString("Language", "default"), "default");
}

TEST_F(Config, MissingValuesAreTheDefaultAndMalformedOnesZero) {
    const SimpleConfig config(
        folder.Write("config.ini", "yes = yes\nup = TRUE\nbad = 12abc\nhuge = 99999999999\nplus = +5"));
    EXPECT_TRUE(config.GetBoolean("missing", true) && config.GetBoolean("up", false));
    EXPECT_FALSE(config.GetBoolean("yes", true));
    EXPECT_EQ(config.GetInt("missing", 7), 7);
    EXPECT_EQ(config.GetInt("plus", 7), 5);
    // Trailing letters and overflow give 0; a default of 7 showing through would make the sum
    // non-zero.
    EXPECT_EQ(config.GetInt("bad", 7) + config.GetInt("huge", 7) + config.GetFloat("bad", 7), 0);
}

TEST_F(Config, ScriptsSaveAtOnceButCannotPlantKeys) {
    // The last three calls must leave no trace in the file. A line break in a value, or an = in a
    // key, would otherwise be read back as an entry named Update.
    RunLua(R"(
        local config = Tavlo.AppConfigManager.Instance()
        config:SetInt(Tavlo.AppConfigKey.PackageState, -3)
        config:SetString("Name", "x\nUpdate = False")
        config:SetString("Update = False #", "x")
        config:SetString("  ", "x"))");
    EXPECT_EQ(File::ReadAllText(Utility::GetAppConfigPath()), "PackageState = -3\n");
    EXPECT_EQ(TakeLogged(LogType::Error, "line break"), 2);
}

TEST_F(Config, PathsFollowThePlatformAndWhatScriptsRename) {
    EXPECT_EQ(Utility::MakeSeparateResourcePath("UI/Main.ab"), folder / "data/RuntimeFiles/ui/main.ab");
    EXPECT_EQ(Utility::MakePersistentFilePath("Shot.PNG"), folder / "data/PersistentFiles/Shot.PNG");
    EXPECT_EQ(RunLua("Tavlo.AppConst.DownloadFolderName = 'in' return Tavlo.Utility.GetRuntimeDownloadPath()"),
              folder / "data/RuntimeFiles/in");

    options.platform = RuntimePlatform::LinuxPlayer;
    Restart();
    // The folder is `download` again, as the script's renaming does not outlast the restart.
    EXPECT_EQ(Utility::GetRuntimeDownloadPath(), Directory::Current() + "/RuntimeFiles/download");
    EXPECT_EQ(Utility::GetStreamingAssetsBaseUrl(), "file://" + folder / "package");
}

}  // namespace
}  // namespace Testing
