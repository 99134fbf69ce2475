/*
 * Feeds list files with sound and broken lines to the resource and patch lists and checks what
 * they keep, log, save and choose. Broken lines are logged and skipped, so the remaining ones stay
 * usable. Patch versions are compared as single numbers, which is why the rules for version text
 * are tested beside the search for a chain.
 */
#include "core/resources/PatchList.h"
#include "core/resources/ResourceFileList.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Tavlo;
using ResourceLists = EngineTest;

TEST_F(ResourceLists, KeepSoundLinesAndSaveThemAgain) {
    const std::string path =
        folder.Write("list.txt",
                     "a b|c1|1.0.0| 10 |+5|extra\r\nshort|c|1|1\r\n\r\na "
                     "b|c2|1.0.0|1|1\nbad|c|1|ten|0\n../up|c|1|1|0\n/root|c|1|1|0\n..7z./up.7z|c|1|1|0\nz|c|1|1|0");
    ResourceFileList list(path);
    EXPECT_TRUE(list.hasMalformedLines());
    EXPECT_EQ(TakeLogged(LogType::Error, "FileList:File is already in list !!File = a b"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "malformed number"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "leads out of its folder"), 3);
    EXPECT_EQ(TakeLogged(LogType::Error, "The line \"short|c|1|1\" of \"" + path + "\" has fewer fields than"), 1);

    // This differs from the stored item only in the last number, so the line keeps its 5. "z" has
    // a new second field and is replaced, and "Z" is another name and is added.
    list.UpdateItem({"a b", "c1", "1.0.0", 10, 7});
    list.UpdateItem({"z", "new", "1", 1, 7});
    list.UpdateItem({"Z", "c", "2", 3, 4});
    list.Save();
    EXPECT_EQ(File::ReadAllText(path), "a b|c1|1.0.0|10|5\nz|new|1|1|7\nZ|c|2|3|4\n");
}

TEST_F(ResourceLists, TheCheapestChainOfPatchesIsChosen) {
    const struct {
        std::string patches, chain;
    } kCases[] = {
        {"0.0.1|0.0.2|100\n0.0.2|0.0.4|100\n0.0.1|0.0.4|150", "1-4 "},
        {"0.0.2|0.0.4|100\n0.0.1|0.0.4|250\n0.0.1|0.0.2|100", "1-2 2-4 "},
        {"0.0.1|0.0.3|1\n0.0.1|0.0.2|1\n0.0.2|0.0.4|1\n0.0.3|0.0.4|1", "1-3 3-4 "},
        {"0.0.1|0.0.2|1\n0.0.3|0.0.4|1", ""},
        {"0.0.1|0.0.5|1\n0.0.5|0.0.4|1", ""},
        {"0.0.1|0.0.4|1000000000", ""},
        {"0.0.1|0.0.4|big\n0.0.1|0.0.2|5\n0.0.1|0.0.2|1\n0.0.2|0.0.4|1", "1-2 2-4 "},
        {"0.0.1|0.0.4\n\n<p>\n0.0.1|0.0.2|1\n0.0.2|0.0.4|1", "1-2 2-4 "},
    };
    for (const auto& [patches, expected] : kCases) {
        std::string chain;
        // A version counts as first * 10000 + second * 100 + third, so 1 and 4 stand for 0.0.1 and
        // 0.0.4.
        for (const auto& patch : PatchList(folder.Write("patches", patches)).GetCriticalPatchList(1, 4)) {
            chain += fmt::format("{}-{} ", patch.startVer, patch.endVer);
        }
        EXPECT_EQ(chain, expected) << patches;
    }
    // These counts cover all the cases together, since nothing was taken from the log inside the
    // loop.
    EXPECT_EQ(TakeLogged(LogType::Error, "malformed number"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "SetNodeDistance>has key: 0_1"), 1);
    EXPECT_EQ(
        TakeLogged(LogType::Error, "The line \"0.0.1|0.0.4\" of \"" + folder / "patches" +
                                       "\" has fewer fields than start|end|size and was skipped, and so was one more"),
        1);
}

TEST_F(ResourceLists, AVersionIsThreeNumbersThatItsValueHoldsAsTheyAreWritten) {
    // 214748.36.47 gives 2147483647, the largest 32-bit int, and .48 is one too many. The later
    // parts stop at 99, because 1.100.0 would have the value of 2.0.0.
    for (const std::string_view version : {"0.0.0", "1.2.3", "2.99.99", "214748.36.47"})
        EXPECT_TRUE(PatchList::IsVersionString(version)) << version;
    for (const std::string_view version : {"", "1.2", "1.2.3.4", "v1.2.3", "1.2.x", "1.02.3", "1.100.0", "1.0.100",
                                           " 1.2.3", "+1.2.3", "-1.0.0", "214748.36.48", "99999999999.0.0"})
        EXPECT_FALSE(PatchList::IsVersionString(version)) << version;
}

TEST_F(ResourceLists, ScriptsWriteAndSearchPatchLists) {
    // The patch to "1.2.x" plays no part, so the size found is 7 and not 5. An unknown patch gives
    // nil, an incomplete version 0, and equal ends an empty chain.
    EXPECT_EQ(RunLua("local path = '" + folder / "new/patches" + R"('
        local List = Tavlo.PatchList
        local list = List.New(path)
        list:AddPatch("1.0.0", "1.2.x", 5)
        list:AddPatch(10000, 10200, 7)
        list:Save()
        local patch = List.New(path):GetCriticalPatchList("1.0.0", "1.2.0")[1]
        return table.concat({List.VersionValueToString(patch.endVer), patch.size, tostring(list:FindPatch(1, 2)),
                             List.VersionStringToValue("1.2"), #list:GetCriticalPatchList(10000, 10000)}, " "))"),
              "1.2.0 7 nil 0 0");
}

}  // namespace
}  // namespace Testing
