/*
 * Runs the launcher from a packaged folder through extraction, updates file by file (scatter) or
 * by a chain of zip patches, the micro client and the boxes at which it stops. A typical test
 * writes a package, publishes releases on a local nginx or on a scripted server that can
 * misbehave, and calls Start, which restarts the host and steps it until a box shows or the
 * scripts take over. The data folder outlives a Start, so a later one meets what the earlier one
 * left, unless the test deletes it in between.
 */
#include "app/FirstScene.h"
#include "app/launcher/AppLauncher.h"
#include "core/AppConfigManager.h"
#include "core/ResourceFileDownloadManager.h"
#include "core/VirtualFilePackage.h"
#include "core/utility/Archives.h"
#include "core/utility/Checksums.h"
#include "core/utility/Paths.h"
#include "engine/base/Zip.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "support/Deployment.h"
#include "support/EngineTest.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Fault = HttpReply::Fault;

// Each main sets the global "ran", which Start gives back, so the answer tells which version of
// the scripts was run.
const Resources kPackaged = {
    {"lua64/main.lua", "ran = 'packaged'"}, {"ui/a.ab", "a1"}, {"b.db.7z", "b1"}, {"same", "same"}};
// This main gives what the downloaded server list returns, "servers", so it also proves that the
// list was there before main ran. "same" is unchanged from the package, and "new #1" has a space
// and a number sign, which an address must escape.
const Resources kLatest = {{"lua64/main.lua", "ran = require 'configs.svrlist'"},
                           {"ui/a.ab", "a2"},
                           {"b.db.7z", "b2"},
                           {"same", "same"},
                           {"new #1", "new"}};

class Launcher : public EngineTest {
protected:
    Launcher() {
        options.screenWidth = 90;
        options.screenHeight = 160;
    }

    void Package(const std::string& config, const Resources& files = kPackaged, const std::string& version = "1.0.0") {
        // The version goes into both the application's settings and the package. A test that wants
        // them to differ changes the setting afterwards.
        options.settings["Version"] = version;
        Deployment::WritePackage(folder, version, files, config);
    }

    void PackageForUpdates(const std::string& baseUrl, const std::string& config = "") {
        Package(fmt::format("Update = true\nVersionBaseUrl = {}\n{}", baseUrl, config));
    }

    /// Starts the host anew. Gives what "main" says, or the message of the box at which the launcher stops.
    std::string Start(float stallLimit = 30) {
        Restart();
        LoadFirstScene();
        GameObject::FindWithTag("AppRoot")->GetComponent<AppLauncher>()->stallLimit = stallLimit;
        // Either a box is up, at which the launcher has stopped, or the configuration manager
        // exists, which the tests take as the sign that the host has gone on to the scripts.
        EXPECT_TRUE(StepUntil([] { return Box() || AppConfigManager::Instance(); }));
        Step();
        return Box() ? "box: " + Box()->transform()->Find("MsgText")->GetComponent<Text>()->text()
                     : RunLua("return ran");
    }

    static Ref<GameObject> Box() { return GameObject::Find("AppMsgBox/Root/Frame"); }
    bool OkQuits() {
        // Invokes the button's handler directly, so no position on the screen matters here. There
        // must be a box.
        Box()->transform()->Find("BtnList/OkBtn")->GetComponent<Button>()->onClick.Invoke();
        Step();
        return Application::quitRequested();
    }

    std::string Installed(std::string_view name) const { return Path::Combine(folder / "data/RuntimeFiles", name); }
    // Empty when the installed files match. Tests often join it with a setting, so that one
    // comparison with "1.0.1" checks both the contents and the recorded version.
    std::string Mismatches(const Resources& files) const { return Deployment::Mismatches(Installed(""), files); }
    std::string Setting(std::string_view key) const {
        return SimpleConfig::ReadString(Installed("config.ini"), key, "");
    }
};

TEST_F(Launcher, ExtractsAtTheFirstStartAndAfterAnApplicationUpdateOnly) {
    Package("");
    EXPECT_EQ(Start(), "packaged");
    EXPECT_EQ(Mismatches(kPackaged), "");
    EXPECT_EQ(File::ReadAllText(Installed("filelist.txt")), File::ReadAllText(folder / "package/filelist.txt"));

    RunLua("Tavlo.AppConfigManager.Instance():SetString('Mine', 'kept')");
    // An edited script that still runs at the next start shows that nothing was extracted again,
    // and the setting "Mine" shows that the configuration was kept as well.
    File::WriteAllText(Installed("lua64/main.lua"), "ran = 'changed'");
    File::WriteAllText(Installed("intro.mp4"), "stale");
    File::AppendText(Installed("filelist.txt"), "lost.mp4|abc|1.0.1|1|1\n");
    EXPECT_EQ(Start(), "changed");
    EXPECT_EQ(Setting("Mine"), "kept");

    Package("", {{"lua64/main.lua", "ran = 'second'"}, {"intro.mp4", "film"}}, "2.0.0");
    EXPECT_EQ(Start(), "second");
    // The two settings are joined, so "2.0.0" alone also says that "Mine" is gone with the old
    // configuration.
    EXPECT_EQ(Setting("AppVersion") + Setting("Mine"), "2.0.0");
    // The stale film is deleted, and the one in the new package is not extracted in its place.
    EXPECT_FALSE(File::Exists(Installed("intro.mp4")));
    // An entry that the new package does not have stays in the list, but its checksum goes from
    // "abc" to "0", so it no longer vouches for the old content.
    EXPECT_EQ(ResourceFileList(Installed("filelist.txt")).FindItem("lost.mp4")->crc32, "0");
}

TEST_F(Launcher, WarnsAtEveryStartOfAPackageWhoseTwoVersionsDiffer) {
    Package("");
    options.settings["Version"] = "1.0.1";
    // The second start has nothing to extract, yet has to warn again.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Start(), "packaged");
        EXPECT_EQ(TakeLogged(LogType::Warning,
                             "The AppVersion \"1.0.0\" of the package's config.ini differs from the "
                             "Version \"1.0.1\" of its app.ini"),
                  1);
    }
}

TEST_F(Launcher, TheNextStartCompletesAFailedExtraction) {
    Package("");
    // A file stands where the folder "ui" is needed, so ui/a.ab cannot be written while the script
    // can. That is no reason to stop: main runs, and the file is missing from the installed list,
    // by which the next start knows what to complete.
    folder.Write("data/RuntimeFiles/ui", "in the way");
    EXPECT_EQ(Start(), "packaged");
    EXPECT_EQ(TakeLogged(LogType::Error, "AppLauncher:Download File Failed!!"), 1);
    EXPECT_FALSE(ResourceFileList(Installed("filelist.txt")).HasItem("ui/a.ab"));

    File::Delete(Installed("ui"));
    EXPECT_EQ(Start(), "packaged");
    EXPECT_EQ(Mismatches(kPackaged), "");
    EXPECT_EQ(Setting("AppVersion"), "1.0.0");
}

TEST_F(Launcher, AFirstStartThatCannotWriteItsDataFolderEndsInItsBoxAndRunsNoScript) {
    // Even for root a folder cannot be made below a file.
    options.dataPath = folder.Write("file", "") + "/data";
    Package("");
    EXPECT_EQ(Start(), "box: Update Failed!");
    EXPECT_EQ(TakeLogged(LogType::Error, "The packaged resources could not be extracted: Could not create the folder"),
              1);
    EXPECT_TRUE(OkQuits());
    EXPECT_FALSE(AppConfigManager::Instance());
    // What the platform's services keep there is lost too, and they say so.
    Quit();
    EXPECT_EQ(TakeLogged(LogType::Exception, "Could not create the folder"), 1);
    EXPECT_GE(TakeLogged(LogType::Error, "Could not create the folder"), 2);
}

TEST_F(Launcher, AnExtractionThatCannotInstallTheScriptsEndsInItsBox) {
    const std::string main = "ran = 'packaged'";
    // Scripts come in a lua.pak or as loose files. When either cannot be written the start has to
    // end, unlike with the ui/a.ab of the test above.
    const struct {
        std::string script;
        Resources files;
    } kCases[] = {
        {"lua.pak",
         {{"lua.pak", std::string(AsText(VirtualFilePackage::Build({{"lua64/main.lua", ToBytes(main)}})))},
          {"ui/a.ab", "a1"}}},
        {"lua64/main.lua", {{"lua64/main.lua", main}, {"ui/a.ab", "a1"}}},
    };
    for (const auto& [script, files] : kCases) {
        Directory::Delete(folder / "data");
        Package("", files);
        // As on a disk with room for the small files only.
        folder.Write("data/RuntimeFiles/" + script + "/in the way", "");
        EXPECT_EQ(Start(), "box: Update Failed!") << script;
        EXPECT_EQ(TakeLogged(LogType::Error, "AppLauncher:Download File Failed!!"), 1) << script;
        EXPECT_EQ(TakeLogged(LogType::Error, "The packaged resources could not be extracted: the scripts"), 1);
        EXPECT_TRUE(OkQuits());
        EXPECT_FALSE(AppConfigManager::Instance());
        // No version is recorded, so the next start extracts again once the obstacle is gone.
        EXPECT_EQ(Setting("AppVersion"), "");

        Directory::Delete(Installed(script));
        EXPECT_EQ(Start(), "packaged") << script;
        EXPECT_EQ(Mismatches(files) + Setting("AppVersion"), "1.0.0");
    }
}

TEST_F(Launcher, ScatterModeFetchesWhatHasChanged) {
    Nginx server;
    // The base address ends in a slash here, and the log below shows that the request still has a
    // single one.
    PackageForUpdates(server.Url("/"));
    Deployment::Publish(server.root, server.Url(), "1.0.1", kLatest);
    // The unchanged file is taken off the server, so a launcher that fetched it all the same would
    // stop at a box.
    File::Delete(server.root / "1.0.1/same");
    File::AppendText(server.root / "version.ini", "PackageState = 3");
    EXPECT_EQ(Start(), "servers");
    EXPECT_EQ(Mismatches(kLatest), "");
    EXPECT_EQ(Setting("ResourceVersion") + " " + Setting("PackageState") + " " + Setting("PatchBaseUrl"),
              "1.0.1 3 " + server.Url());
    EXPECT_THAT(server.accessLog().at(0), HasSubstr("GET /version.ini?random="));

    // With the released files gone from the server, a second start succeeds only if it fetches
    // none of them again.
    for (const auto& [name, content] : kLatest) File::Delete(server.root / ("1.0.1/" + name));
    EXPECT_EQ(Start(), "servers");
    // The server is on the loopback address, for which plain http is no cause for a warning.
    EXPECT_EQ(TakeLogged(LogType::Warning, "plain http"), 0);
}

TEST_F(Launcher, ZipModeAppliesTheChainInOrder) {
    Nginx server;
    PackageForUpdates(server.Url(), "UseZipPatch = true");
    // The release itself is published without files, so the new contents can come from the patches
    // alone.
    Deployment::Publish(server.root, server.Url(), "1.0.2", {});
    // Both patches bring ui/a.ab, "between" in the first and "a2" in the second. Ending with "a2"
    // shows that they were applied in order.
    Deployment::PublishPatch(server.root, "1.0.1", "1.0.2",
                             {{"ui/a.ab", "a2"}, {"lua64/main.lua", kLatest.at("lua64/main.lua")}});
    // Once decoded, a name of "..7z." parts climbs as one of ".." parts does.
    const TempFolder compressed;
    Utility::LzmaDataToFile(ToBytes("x"), compressed / "out.7z");
    ZipWriter first(server.root / "1.0.1/1.0.0-1.0.1.zip");
    for (const auto& [name, content] :
         Resources{{"ui/a.ab", "between"},
                   {"../../../out", "x"},
                   {"..7z..7z/..7z..7z/..7z..7z/out.7z", File::ReadAllText(compressed / "out.7z")},
                   {"b.db", "b2"},
                   {"new #1", "new"}}) {
        first.Add(name, ToBytes(content));
    }
    first.Commit();
    // A direct patch to 1.0.2 is listed too, but its archive is never written, so reaching 1.0.2
    // shows that the chain by way of 1.0.1 was taken.
    File::AppendText(server.root / "patchlist.txt", "1.0.0|1.0.1|0\n1.0.0|1.0.2|99999\n");

    EXPECT_EQ(Start(), "servers");
    EXPECT_EQ(Mismatches(kLatest), "");
    // One warning for the name that climbs as it stands, one for the name that climbs once
    // decoded. Both entries are passed over and the rest of the patch is installed.
    EXPECT_EQ(TakeLogged(LogType::Warning, "leads out of its folder"), 2);
    EXPECT_FALSE(File::Exists(Installed("../out")));
    // The patches and what was unpacked from them are gone after the update; the two lists and the
    // server list stay.
    EXPECT_THAT(Directory::ListFiles(Installed("download")),
                ElementsAre("configs/svrlist.lua", "patchlist.txt", "version.ini"));
    EXPECT_EQ(Start(), "servers");
    EXPECT_EQ(TakeLogged(LogType::Info, "No Need Update !!CurVer = 1.0.2, RemoteVersion = 1.0.2"), 1);
}

TEST_F(Launcher, ZipModeRecordsOnlyAVersionThatItInstalled) {
    Nginx server;
    PackageForUpdates(server.Url(), "UseZipPatch = true");
    const struct {
        std::string version;
        LogType type;
        std::string said;
    } kCases[] = {
        {"0.9.0", LogType::Info, "No Need Update !!CurVer = 1.0.0, RemoteVersion = 0.9.0"},
        {"1.0.0", LogType::Info, "No Need Update !!CurVer = 1.0.0, RemoteVersion = 1.0.0"},
        // Each of these the version value reads as another version.
        {"1.0.0.1", LogType::Error, "\"1.0.0.1\" of the server is not three numbers"},
        {"v1.0.1", LogType::Error, "\"v1.0.1\" of the server is not three numbers"},
        {"1.1", LogType::Error, "\"1.1\" of the server is not three numbers"},
        {"1.0.100", LogType::Error, "\"1.0.100\" of the server is not three numbers"},
    };
    // The cases share one installation, as none of them may change it: each has to find 1.0.0
    // still recorded by the one before.
    for (const auto& [version, type, said] : kCases) {
        Deployment::Publish(server.root, server.Url(), version, {});
        EXPECT_EQ(Start(), "packaged");
        EXPECT_EQ(TakeLogged(type, said), 1) << version;
        EXPECT_EQ(Setting("ResourceVersion"), "1.0.0") << version;
    }

    // A proper version is followed after all the refused ones, so a refusal leaves nothing behind
    // that blocks a later update.
    Deployment::Publish(server.root, server.Url(), "1.0.1", {});
    Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", {{"ui/a.ab", "a2"}});
    EXPECT_EQ(Start(), "packaged");
    EXPECT_EQ(Mismatches({{"ui/a.ab", "a2"}}) + Setting("ResourceVersion"), "1.0.1");
}

TEST_F(Launcher, AZipUpdateInstallsCompressedFilesAsAScatterUpdateDoes) {
    Nginx server;
    const Resources released = {{"b.db.7z", "b2"}, {"res/blob.7z", "blob"}};
    Deployment::Publish(server.root, server.Url(), "1.0.1", released);
    Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", released);
    std::vector<std::string> installed[2];
    for (const bool zip : {false, true}) {
        // Each way starts from a fresh extraction, or the second would find the files of the
        // first. The flag then also serves as the index of its list of names.
        Directory::Delete(Installed(""));
        PackageForUpdates(server.Url(), fmt::format("UseZipPatch = {}", zip));
        EXPECT_EQ(Start(), "packaged");
        EXPECT_EQ(Mismatches(released) + Setting("ResourceVersion"), "1.0.1") << zip;
        // The download folder is left out of the comparison, so only what was installed has to
        // agree.
        std::ranges::copy_if(Directory::ListFiles(Installed("")), std::back_inserter(installed[zip]),
                             [](const std::string& name) { return !name.starts_with("download/"); });
    }
    EXPECT_EQ(installed[true], installed[false]);
    // The compressed file is installed decoded, under its name without ".7z".
    EXPECT_THAT(installed[true], testing::Contains("res/blob"));

    // One that does not decode fails the whole chain, as a file that cannot be unpacked does.
    ZipWriter patch(server.root / "1.0.1/1.0.0-1.0.1.zip");
    // A good file comes ahead of the broken one. That the packaged ui/a.ab is still there at the
    // end shows that nothing is installed before the whole patch has been unpacked.
    patch.Add("ui/a.ab", ToBytes("a2"));
    patch.Add("res/blob.7z", ToBytes("not compressed"));
    patch.Commit();
    // The archive was just written anew by hand, so the list is too, with a size of 0 in place of
    // that of the earlier archive.
    File::WriteAllText(server.root / "patchlist.txt", "1.0.0|1.0.1|0\n");
    Directory::Delete(Installed(""));
    EXPECT_EQ(Start(), "box: Update Failed!");
    EXPECT_EQ(TakeLogged(LogType::Error, "\"res/blob.7z\" of the patch"), 1);
    EXPECT_TRUE(OkQuits());
    EXPECT_EQ(Mismatches(kPackaged) + Setting("ResourceVersion"), "1.0.0");
    EXPECT_FALSE(File::Exists(Installed("res/blob")));
}

TEST_F(Launcher, AChainThatBreaksOffInstallsNoneOfItsPatches) {
    Nginx server;
    PackageForUpdates(server.Url(), "UseZipPatch = true");
    Deployment::Publish(server.root, server.Url(), "1.0.2", {});
    Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", {{"ui/a.ab", "between"}});
    // Only the archive is deleted; its entry in the list stays. The chain therefore looks
    // complete, and breaks off when its second patch is fetched.
    File::Delete(Deployment::PublishPatch(server.root, "1.0.1", "1.0.2", {{"ui/a.ab", "a2"}}));
    EXPECT_EQ(Start(), "box: Update Failed!");
    EXPECT_EQ(TakeLogged(LogType::Error, "1.0.1-1.0.2.zip"), 1);

    Deployment::Publish(server.root, server.Url(), "1.0.0", {});  // the release is withdrawn
    // The first patch had arrived whole, so "between" would show up here if its files had been
    // installed or kept for later.
    EXPECT_EQ(Start(), "packaged");
    EXPECT_EQ(Mismatches(kPackaged), "");
}

TEST_F(Launcher, ScriptsThatCannotBeOpenedAreNeverInstalled) {
    const ScriptPackages scripts;
    const Resources packaged = {{"lua.pak", scripts.packaged}}, released = {{"lua.pak", scripts.released}};
    Nginx server;
    for (const bool zip : {false, true}) {
        for (const auto& [body, damage] : scripts.broken) {
            SCOPED_TRACE(fmt::format("zip {}, {}", zip, damage));
            // Both folders are emptied for each case, so that neither the installed scripts nor
            // the patch list of the case before can answer for this one.
            Directory::Delete(Installed(""));
            Directory::Delete(server.root.path());
            Deployment::Publish(server.root, server.Url(), "1.0.1", released);
            // A size of 0 measures nothing, so only the package itself can tell that it is not what was released.
            File::WriteAllText(server.root / "1.0.1/filelist.txt",
                               fmt::format("lua.pak|{:x}|1.0.1|0|1\n", Utility::GetCRC32(scripts.released)));
            server.root.Write("1.0.1/lua.pak", body);
            Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", {{"lua.pak", body}});
            Package(fmt::format("Update = true\nVersionBaseUrl = {}\nUseZipPatch = {}\n", server.Url(), zip), packaged);
            // A scatter update names the file that failed, while a chain has only the general
            // message, as its failure concerns all of its patches.
            EXPECT_EQ(Start(), zip ? "box: Update Failed!" : "box: lua.pak");
            EXPECT_EQ(TakeLogged(LogType::Error, damage), 1);
            EXPECT_EQ(
                TakeLogged(LogType::Error, zip ? "The patches from 1.0.0 to 1.0.1 bring a lua.pak that cannot be opened"
                                               : "lua.pak\" is no script package that can be opened"),
                1);
            EXPECT_TRUE(OkQuits());
            EXPECT_EQ(Mismatches(packaged) + Setting("ResourceVersion"), "1.0.0");

            // Nothing is recorded, so the next update fetches it again.
            server.root.Write("1.0.1/lua.pak", scripts.released);
            // Publishing a patch adds to the list, so without this the entry of the broken archive
            // would stay beside the new one.
            File::Delete(server.root / "patchlist.txt");
            Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", released);
            EXPECT_EQ(Start(), "released");
            EXPECT_EQ(Setting("ResourceVersion"), "1.0.1");
        }
    }
}

TEST_F(Launcher, ScriptsInstallInEveryLayoutThatTheirFormatAllowsAndNeverCutShort) {
    const ScriptPackages scripts;
    const Resources packaged = {{"lua.pak", scripts.packaged}};
    const TempFolder root;
    // The server's handler reads this while the test changes it from one case to the next.
    std::atomic<bool> measured;
    ScriptedServer server([&](const HttpRequest& request) {
        const std::string path = root.path() + request.path;
        if (!File::Exists(path)) return HttpReply{.status = 404};
        // Without a measured size the reply gives no length either, so a body cut short cannot be
        // told by counting its bytes.
        return HttpReply{.body = File::ReadAllText(path), .withoutLength = !measured};
    });
    // In a patch a network cuts the archive short, while a publisher may zip a package cut short, which the patch's
    // list gives its length, or not.
    enum class Way { Scatter, Zip, ZipOfACutPackage };
    for (const Way way : {Way::Scatter, Way::Zip, Way::ZipOfACutPackage}) {
        const bool zip = way != Way::Scatter;
        for (const ScriptPackages::Form& form : scripts.forms) {
            if (way == Way::ZipOfACutPackage && form.cut == 0) continue;  // as in Zip
            SCOPED_TRACE(fmt::format("way {}, {}", static_cast<int>(way), form.form));
            Directory::Delete(Installed(""));
            Directory::Delete(root.path());
            measured = form.measured;
            Deployment::Publish(root, server.Url(), "1.0.1", {});
            // The server may hand out less than the whole package, while the list below describes
            // the whole one. Where a size is given the two disagree by the bytes cut off; with a
            // size of 0 only the package's own format can tell.
            root.Write("1.0.1/lua.pak", form.Served());
            const std::string list = fmt::format("lua.pak|{:x}|1.0.1|{}|1\n", Utility::GetCRC32(form.body),
                                                 form.measured ? form.body.size() : 0);
            File::WriteAllText(root / "1.0.1/filelist.txt", list);
            const bool cutArchive = way == Way::Zip;
            const std::string archive =
                Deployment::PublishPatch(root, "1.0.0", "1.0.1",
                                         cutArchive ? Resources{{"lua.pak", form.body}}
                                                    : Resources{{"lua.pak", form.Served()}, {"filelist.txt", list}});
            const std::string zipped = File::ReadAllText(archive);
            // The archive is made from the whole package and loses its last bytes only afterwards.
            // A zip archive keeps its directory at the end, so one that is cut there does not open
            // at all.
            if (cutArchive) File::WriteAllText(archive, zipped.substr(0, zipped.size() - form.cut));
            // The list already has the length of the uncut archive. Setting it to 0 takes that
            // measure away too.
            if (!form.measured) File::WriteAllText(root / "patchlist.txt", "1.0.0|1.0.1|0\n");
            Package(fmt::format("Update = true\nVersionBaseUrl = {}\nUseZipPatch = {}\n", server.Url(), zip), packaged);
            // A form from which nothing is cut has to install, whatever its layout and whether or
            // not it was measured.
            if (form.cut == 0) {
                EXPECT_EQ(Start(), "released");
                EXPECT_EQ(Mismatches({{"lua.pak", form.body}}) + Setting("ResourceVersion"), "1.0.1");
                continue;
            }
            EXPECT_EQ(Start(), zip ? "box: Update Failed!" : "box: lua.pak");
            if (way == Way::ZipOfACutPackage) {
                // Here the archive is intact and the package inside is short. The patch's own file
                // list gives it away where it has a size, and otherwise the package's format does.
                EXPECT_EQ(TakeLogged(LogType::Error, form.measured ? "where its list gives" : "is damaged:"), 1);
                EXPECT_EQ(TakeLogged(LogType::Error, "bring a lua.pak that cannot be opened"), 1);
            } else if (form.measured) {
                // A wrong length already fails the download, before anything tries to open the
                // file.
                EXPECT_EQ(TakeLogged(LogType::Error, "AppLauncher:Download File Failed!!"), 1);
            } else if (!zip) {
                EXPECT_EQ(TakeLogged(LogType::Error, "so it was cut short"), 1);
                EXPECT_EQ(TakeLogged(LogType::Error, "lua.pak\" is no script package that can be opened"), 1);
            } else {
                EXPECT_EQ(TakeLogged(LogType::Error, "1.0.0-1.0.1.zip\": Not a zip archive"), 1);
            }
            EXPECT_TRUE(OkQuits());
            EXPECT_EQ(Mismatches(packaged) + Setting("ResourceVersion"), "1.0.0");
        }
    }
}

TEST_F(Launcher, TheServersConfigurationNeverReplacesOurs) {
    Nginx server;
    // The packaged "same" is a file, so "same/z" cannot be written below it and both ways of
    // updating fail. The launcher then has no version of its own to record.
    const Resources files = {{"config.ini", "ResourceVersion = 1.0.1"}, {"same/z", "cannot be written"}};
    Deployment::Publish(server.root, server.Url(), "1.0.1", files);
    Deployment::PublishPatch(server.root, "1.0.0", "1.0.1", files);
    for (const bool zip : {false, true}) {
        Directory::Delete(Installed(""));
        PackageForUpdates(server.Url(), fmt::format("UseZipPatch = {}", zip));
        EXPECT_THAT(Start(), HasSubstr("box: "));
        EXPECT_EQ(TakeLogged(LogType::Error, "RuntimeFiles/same"), 1);
        // A version of 1.0.1 could have come only from the server's config.ini, which also has no
        // "Update" line. "true 1.0.0" therefore shows that ours was neither replaced nor merged.
        EXPECT_EQ(Setting("Update") + " " + Setting("ResourceVersion"), "true 1.0.0");
    }
}

TEST_F(Launcher, AMicroClientStartsWithTheLargeEarlyFilesAndFetchesTheRestLater) {
    Nginx server;
    PackageForUpdates(server.Url(), "UseMicroClient = true\nMicroClientBackgroundDownload = true");
    Deployment::Publish(server.root, server.Url(), "1.0.1", {});
    // The first two differ by one byte: 524288 bytes are 512 KiB, and from there on a file of
    // priority 0 is fetched before main runs. The priority of 1000 leaves "late" to the
    // background, and that of 10000 leaves a file until it is asked for.
    const struct {
        std::string name;
        size_t size;
        int priority;
    } kFiles[] = {
        {"early", 524288, 0}, {"small", 524287, 0}, {"late", 524288, 1000}, {"asked", 5, 10000}, {"full/x", 5, 10000}};
    for (const auto& [name, size, priority] : kFiles) {
        server.root.Write("1.0.1/" + name, std::string(size, 'x'));
        // The checksum is "c" in each line, whatever the content. The files install all the same,
        // as their sizes are right.
        File::AppendText(server.root / "1.0.1/filelist.txt", fmt::format("{}|c|1.0.1|{}|{}\n", name, size, priority));
    }
    EXPECT_EQ(Start(), "packaged");
    EXPECT_TRUE(File::Exists(Installed("early")));
    EXPECT_TRUE(StepUntil([&] { return File::Exists(Installed("late")); }));
    // When "late" has arrived, neither the file that is one byte too small nor the one that nobody
    // has asked for is there.
    EXPECT_FALSE(File::Exists(Installed("small")) || File::Exists(Installed("asked")));
    const auto task = ResourceFileDownloadManager::Instance()->DownloadFile("asked");
    EXPECT_TRUE(StepUntil([&] { return task->IsDone(); }));

    // A file stands where the folder "full" is needed, so the download arrives and cannot be
    // stored. This happens after main has started, and still has to end in a box.
    File::WriteAllText(Installed("full"), "in the way");
    ResourceFileDownloadManager::Instance()->DownloadFile("full/x");
    ASSERT_TRUE(StepUntil([] { return Box() != nullptr; }));
    EXPECT_EQ(TakeLogged(LogType::Info, "Error: Not enough storage space !!"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "full/x"), 2);
    EXPECT_TRUE(OkQuits());
}

TEST_F(Launcher, EveryFaultEndsInItsBoxAndLeavesTheInstallationAsItWas) {
    const TempFolder root;
    // Files come from the folder until a case gives a path an answer of its own, so each case
    // spoils a single reply of an otherwise working server.
    ScriptedServer server([&](const HttpRequest& request) {
        const std::string path = root.path() + request.path;
        return File::Exists(path) ? HttpReply{.body = std::string(AsText(File::ReadAllBytes(path)))}
                                  : HttpReply{.status = 404};
    });
    const Resources changed = {{"ui/a.ab", "a2"}, {"z", "the last entry"}};
    Deployment::Publish(root, server.Url(), "1.0.1", changed);
    const std::string patch(AsText(File::ReadAllBytes(Deployment::PublishPatch(root, "1.0.0", "1.0.1", changed))));
    std::string corrupt = patch;
    // One flipped bit leaves the archive at its right length, so the download passes and only
    // unpacking finds the damage. It lies in the last entry, when ui/a.ab has already been
    // unpacked.
    corrupt[corrupt.find("the last entry")] ^= 1;

    using namespace LangsStringDefs;
    const HttpReply missing{.status = 404}, loginPage{.body = "<html>\n<a href=\"login\">Log in</a>\n</html>"};
    const char* kPatch = "/1.0.1/1.0.0-1.0.1.zip";
    constexpr std::string_view kFailedFetch = "AppLauncher:Download File Failed!!";
    const struct {
        bool zip;
        std::string path;
        HttpReply reply;
        std::string_view message;  // in Chinese, where they all differ
        std::string_view cause;    // in the error that tells why
    } kCases[] = {
        {false, "/version.ini", missing, APP_NO_VERSION_INFO[0], kFailedFetch},
        {false, "/version.ini", loginPage, APP_NO_VERSION_INFO[0], "version.ini\" sets none of ResourceVersion,"},
        {false, "/version.ini", {.body = "\n"}, APP_NO_VERSION_INFO[0], "it may be a web page"},
        {false, "/version.ini", {.body = "....", .fault = Fault::Stall}, APP_NO_VERSION_INFO[0], kFailedFetch},
        {false, "/version.ini", {.body = "ResourceVersion = 1.0.1"}, APP_NO_PATCH_ADDR[0], "names no PatchBaseUrl"},
        {false, "/1.0.1/filelist.txt", missing, APP_DOWNLOAD_FILELIST_FAILED[0], kFailedFetch},
        {false, "/1.0.1/filelist.txt", loginPage, APP_DOWNLOAD_FILELIST_FAILED[0], "filelist.txt\" has"},
        {false, "/1.0.1/filelist.txt", {.body = ""}, APP_DOWNLOAD_FILELIST_FAILED[0], "filelist.txt\" lists no file"},
        {false, "/1.0.1/filelist.txt", {.body = "\n"}, APP_DOWNLOAD_FILELIST_FAILED[0], "filelist.txt\" lists no file"},
        // The launcher never installs its own records from a list.
        {false,
         "/1.0.1/filelist.txt",
         {.body = "config.ini|c|1.0.1|24|1\nfilelist.txt|c|1.0.1|9|1\n"},
         APP_DOWNLOAD_FILELIST_FAILED[0],
         "filelist.txt\" lists no file"},
        {false,
         "/1.0.1/filelist.txt",
         {.body = "\r\n"},
         APP_DOWNLOAD_FILELIST_FAILED[0],
         "filelist.txt\" lists no file"},
        {false,
         "/1.0.1/filelist.txt",
         {.body = "z|c|1.0.1|big|1"},
         APP_DOWNLOAD_FILELIST_FAILED[0],
         "malformed number"},
        {false,
         "/1.0.1/filelist.txt",
         {.body = "ui/a.ab|c|1.0.1|2\r\nz|c|1.0.1|14|1\n"},
         APP_DOWNLOAD_FILELIST_FAILED[0],
         "The line \"ui/a.ab|c|1.0.1|2\" of"},
        {false, "/1.0.1/filelist.txt", {.body = "same/z|c|1.0.1|0|1"}, "same/z", kFailedFetch},
        {false, "/1.0.1/filelist.txt", {.body = "b.db.7z|c|1.0.1|9|1"}, "b.db.7z", kFailedFetch},
        {false, "/1.0.1/ui/a.ab", missing, "ui/a.ab", kFailedFetch},
        {false, "/1.0.1/ui/a.ab", loginPage, "ui/a.ab", kFailedFetch},
        {false, "/1.0.1/ui/a.ab", {.body = "a2", .fault = Fault::CutShort}, "ui/a.ab", kFailedFetch},
        {true, "/patchlist.txt", missing, APP_DOWNLOAD_PATCH_LIST_FAILED[0], kFailedFetch},
        {true, "/patchlist.txt", loginPage, APP_CANNOT_UPDATE_TO_LATEST_VERSION[0], "patchlist.txt\" has"},
        {true,
         "/patchlist.txt",
         {.body = "1.0.0|1.0.2|5\n"},
         APP_CANNOT_UPDATE_TO_LATEST_VERSION[0],
         "patchlist.txt\" has no chain of patches from 1.0.0 to 1.0.1"},
        {true, kPatch, {.body = patch + "longer"}, APP_DOWNLOAD_PATCH_FAILED[0], kFailedFetch},
        {true, kPatch, {.body = corrupt}, APP_DOWNLOAD_PATCH_FAILED[0], "1.0.0-1.0.1.zip\": "},
    };
    // Two cases below put these paths into the file list. The first cannot be stored, since "same"
    // is a file, and the second is a web page where 9 bytes are listed.
    server.Answer("/1.0.1/same/z", {{.body = "cannot be written"}});
    server.Answer("/1.0.1/b.db.7z", {loginPage});
    PackageForUpdates(server.Url(), "Language = chs");
    for (const auto& [zip, path, reply, message, cause] : kCases) {
        SCOPED_TRACE(path + " " + reply.body.substr(0, 20));
        // The setting stays in the installed configuration for the starts that follow, so the zip
        // cases have to come after all the scatter ones.
        if (zip) SimpleConfig(Installed("config.ini")).SetBoolean("UseZipPatch", true);
        server.Answer(path, {reply});
        // Only the stalled reply gets the short limit, which ends the wait early without hurrying
        // the other cases.
        EXPECT_EQ(Start(reply.fault == Fault::Stall ? 0.1f : 30), fmt::format("box: {}", message));
        EXPECT_GE(TakeLogged(LogType::Error, cause), 1);
        EXPECT_TRUE(OkQuits());
        // This is also what the next case relies on: it has to begin at 1.0.0 with the packaged
        // files.
        EXPECT_EQ(Mismatches(kPackaged) + Setting("ResourceVersion"), "1.0.0");
        // An empty list of answers gives the path back to the folder.
        server.Answer(path, {});
    }
    // The server list is the one thing whose absence does not stop a start. The update, still by
    // patch, now goes through after all the failures, and main is the packaged one because the
    // release does not change it.
    File::Delete(root / "svrlist.lua");
    EXPECT_EQ(Start(), "packaged");
    EXPECT_EQ(Mismatches(changed) + Setting("ResourceVersion"), "1.0.1");
    TakeLogged(LogType::Error, "AppLauncher:Download File Failed!!");
}

TEST_F(Launcher, SaysWhyItHasNoAddressToUpdateFrom) {
    // A line that begins with the key but gives no address is quoted, whether the equals sign or
    // the value is missing. "VersionBaseUrls" is another key, so there the message says that the
    // line is missing.
    const struct {
        std::string config, cause;
    } kCases[] = {
        {"Update = true\nVersionBaseUrl http://127.0.0.1:1\n", "the line \"VersionBaseUrl http://127.0.0.1:1\" of"},
        {"Update = true\nVersionBaseUrl = \n", "the line \"VersionBaseUrl = \" of"},
        {"Update = true\nVersionBaseUrls http://127.0.0.1:1\n", "config.ini has no \"VersionBaseUrl = ADDRESS\" line"},
    };
    for (const auto& [config, cause] : kCases) {
        Directory::Delete(Installed(""));
        Package(config);
        EXPECT_EQ(Start(), "box: Update Failed!");
        EXPECT_EQ(TakeLogged(LogType::Error, cause), 1) << config;
        EXPECT_TRUE(OkQuits());
    }
}

TEST_F(Launcher, WarnsOfPlainHttp) {
    // This address is not loopback by name, but leads nowhere else.
    PackageForUpdates(fmt::format("http://0.0.0.0:{}", FreePort()));
    // Nothing listens on the free port, so the update fails at its first download, after the
    // warning.
    EXPECT_EQ(Start(), "box: Update Failed!");
    EXPECT_EQ(TakeLogged(LogType::Warning, "plain http"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "AppLauncher:Download File Failed!!"), 1);
}

TEST_F(Launcher, UpgradeBoxesAreAnsweredByTaps) {
    Nginx server;
    PackageForUpdates(server.Url());
    // Positions on the screen of 90 by 160. The two buttons lie 17 to either side of the middle:
    // 45 - 17 = 28 and 45 + 17 = 62.
    constexpr int kLeft = 28, kRight = 62, kHeight = 63;
    // With strategy 2 neither button leads on to the scripts, while with strategy 1 the left one
    // does. That case is the last, because it alone updates the installation that they all share.
    const struct {
        int strategy, x;
        bool opens, runs;
    } kCases[] = {
        {2, kRight, true, false}, {2, kLeft, false, false}, {1, kRight, true, false}, {1, kLeft, false, true}};
    for (const auto& [strategy, x, opens, runs] : kCases) {
        // This main prints a word and quits, so the program ends by itself in the case that
        // reaches it.
        Deployment::Publish(server.root, server.Url(), "1.0.1",
                            {{"lua64/main.lua", "print 'main' Morvex.Application.Quit()"}});
        File::AppendText(
            server.root / "version.ini",
            fmt::format("PackageUpgradeStrategy = {}\nFullPackageUrl = https://store.example/app", strategy));
        std::string taps;
        // The frame at which the box appears depends on the downloads, so taps are repeated: down
        // at frame 5 and up at 6, down at 10 and up at 11, and so on to 995.
        for (int frame = 5; frame < 1000; frame += 5)
            taps += fmt::format("{0} down 0 {2} {3}\n{1} up 0 {2} {3}\n", frame, frame + 1, x, kHeight);

        // The real program runs as a process of its own, so that its exit status, its output and
        // the address it opens can be seen from outside.
        const ProgramResult result =
            RunProgram({ProgramPath("tavlo"), folder / "package", "--headless", "--screen", "90x160", "--step", "0.02",
                        "--data", folder / "data", "--input", folder.Write("taps", taps)});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.errors.find("https://store.example/app") != std::string::npos, opens) << result.errors;
        EXPECT_EQ(result.output, runs ? "main\n" : "");
        // A box that is not passed also leaves the recorded version alone, although the release
        // was already known.
        EXPECT_EQ(Setting("ResourceVersion"), runs ? "1.0.1" : "1.0.0");
    }
}

TEST_F(Launcher, ScriptsDownloadConfigurationFiles) {
    // Each path but "/none" gets the same body, so the names passed to the loader decide what
    // becomes of it.
    ScriptedServer server(
        [](const HttpRequest& request) { return HttpReply{request.path == "/none" ? 404 : 200, "body"}; });
    // The table "answers" is passed as the caller, and the callback stores the text that it gets
    // under the name that was asked for. An entry that stays nil therefore means that the callback
    // was not called for it.
    RunLua("local url = '" + server.Url() + R"('
        answers = {}
        local loader = Morvex.GameObject.New("Loader"):AddComponent(Tavlo.BackConfigDownLoad)
        local note = Tavlo.BackConfigDownLoad.CallBack_object_string_string(function(caller, kind, text) caller[kind] = text end)
        for _, kind in ipairs{"item", "configs/shop.json", "../out", "/out"} do loader:LoadConfigByUrl(url, kind, answers, note) end
        loader:LoadConfigByUrl(url .. "/none", "none", answers, note))");
    EXPECT_TRUE(StepUntil([&] { return TakeLogged(LogType::Error, "404") == 1; }));
    EXPECT_TRUE(StepUntil([&] {
        // A plain name is answered with the downloaded text itself, and one that is a file's path
        // with the place of the installed file.
        return RunLua("return answers.item and answers['configs/shop.json']") == Installed("configs/shop.json");
    }));
    // The failed download only logs its error and never calls back, hence "body" followed by
    // "nil".
    EXPECT_EQ(RunLua("return answers.item .. tostring(answers.none)"), "bodynil");
    EXPECT_EQ(File::ReadAllText(Installed("configs/shop.lua")), "body");
    // One for "../out" and one for "/out": a name that climbs and a name that starts at the root
    // are refused alike.
    EXPECT_EQ(TakeLogged(LogType::Error, "leads out of its folder"), 2);
}

}  // namespace
}  // namespace Testing
