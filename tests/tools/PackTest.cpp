/*
 * Runs the packer on small source folders and checks the package it writes, the list and manifest
 * that describe it, and the errors with which it refuses a source. Some tests install content
 * through the fixture and load it back, some start the tavlo-pack program to see its messages and
 * status, and one calls Pack directly. Refusals are checked together with their effect on disk: a
 * new package folder must not appear, and an existing one must keep every byte. The tests that
 * pack twice compare the second result with the first.
 */
#include "core/VirtualFilePackage.h"
#include "core/resources/ResourceFileList.h"
#include "core/utility/Archives.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "pack/Packer.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace Testing {
namespace {

using namespace Tavlo;
using Packing = EngineTest;

TEST_F(Packing, ListsWhatItMakesAndDropsWhatHasGone) {
    // The names mix cases on purpose, since the package holds them in lower case. The last source
    // mentions other content in two ways, and the manifest is to count only one of them.
    SourceFiles sources = {{"config.ini", "ResourceVersion = 1.2.3"},
                           {"lua64/ui/Page.lua", "return 1"},
                           {"Sounds/Ring.mp3", "ring"},
                           {".history/notes.txt", "private"},
                           {"UI/Common.eng/Dot.json", "{}"},
                           {"lazy.ab/Thing.json", "{}"},
                           {"a.ab/A.json", R"({"template": "ui/common:Dot", "x": ["Thing@lazy", "note: 1"]})"}};
    InstallContent(*this, sources);
    const ResourceFileList first(folder / "package/filelist.txt");
    EXPECT_EQ(first.GetItemCount(), 6);
    // Items are found by their lower-case names, and the size is that of the content, four bytes
    // for "ring".
    EXPECT_EQ(first.FindItem("sounds/ring.mp3")->size, 4);
    // All scripts go into one lua.pak, which takes its version from ResourceVersion in config.ini.
    EXPECT_EQ(first.FindItem("lua.pak")->version, "1.2.3");
    // The template makes a dependency. Neither "Thing@lazy" nor "note: 1" does, although the first
    // names a real asset. The folder Common.eng is listed under its .ab name.
    EXPECT_THAT(AssetBundleManifest::Load(folder / "package/Resource").bundles.at("a.ab").dependencies,
                ElementsAre("ui/common.ab"));
    // A bundle is a zip archive, so an ordinary unzip can read an asset out of it.
    EXPECT_EQ(OutputOf({"unzip", "-p", folder / "package/ui/common.eng", "Dot.json"}), "{}");
    EXPECT_EQ(RunLua("return require 'ui.Page'"), "1");

    sources.erase("Sounds/Ring.mp3");
    // The added space changes the bytes but not the meaning of the JSON, and that is enough to
    // make the bundle a new one.
    sources["lazy.ab/Thing.json"] = "{ }";
    InstallContent(*this, sources);
    const ResourceFileList second(folder / "package/filelist.txt");
    // A file whose source has gone is removed from the package as well as from the list.
    EXPECT_FALSE(File::Exists(folder / "package/sounds/ring.mp3"));
    // The untouched bundle must compare as current against the new list, which also means that
    // packing the same source again gives the same result.
    EXPECT_TRUE(second.IsCurrent(*first.FindItem("a.ab")));
    EXPECT_FALSE(second.IsCurrent(*first.FindItem("lazy.ab")));

    EXPECT_THAT(ErrorOf([&] { InstallContent(*this, {{"b.ab/Bad.json", "{"}}); }), HasSubstr("b.ab: Bad.json"));
    const std::string png = PngOf(1, 1, Colors::kRed);
    // Both folders are called ui.atlas within one bundle, so both would become the same atlas.
    const SourceFiles twins = {{"c.ab/x/ui.atlas/a.png", png}, {"c.ab/y/ui.atlas/b.png", png}};
    EXPECT_THAT(ErrorOf([&] { InstallContent(*this, twins); }), HasSubstr("two sources would become"));
}

TEST_F(Packing, RefusesAFolderThatIsNoApplicationBeforeWritingAnything) {
    // The AppVersion of config.ini has to equal the Version of app.ini. Cases below leave out one
    // or the other, make them differ, as "1.0" and "1.0.0" do, or write a colon where the equals
    // sign belongs, so that the key is not found.
    const std::string app = "Identifier = org.example.a\nVersion = 1.0.0\n",
                      config = "AppVersion = 1.0.0\nResourceVersion = 1.0.0\n";
    const struct {
        SourceFiles files;
        std::string error;  // after the source's name; none when it packs
    } kCases[] = {
        {{{"config.ini", config}, {"lua64/main.lua", ""}}, " is no application: it has no app.ini"},
        {{{"app.ini", app}, {"lua64/main.lua", ""}}, " is no application: it has no config.ini"},
        {{{"app.ini", "Identifier = org.example.a\nVersion: 1.0.0\n"}, {"config.ini", config}},
         " is no application: its app.ini has no Version"},
        {{{"app.ini", app}, {"config.ini", "AppVersion = 1.0\n"}},
         " is no application: the AppVersion \"1.0\" of its config.ini must equal the Version \"1.0.0\" of its "
         "app.ini"},
        {{{"app.ini", app}, {"config.ini", "ResourceVersion = 1.0.0\n"}},
         " is no application: its config.ini has no AppVersion, which must equal the Version \"1.0.0\" of its app.ini"},
        {{{"app.ini", app}, {"config.ini", config}}, ""},
    };
    for (const auto& [files, error] : kCases) {
        const TempFolder source, target;
        // Each case gets fresh folders, so a package left by one cannot hide a failure of the
        // next.
        for (const auto& [path, content] : files) source.Write(path, content);
        const ProgramResult result = RunProgram({ProgramPath("tavlo-pack"), source.path(), target / "package"});
        EXPECT_EQ(result.errors, error.empty() ? "" : fmt::format("tavlo-pack: \"{}\"{}\n", source.path(), error));
        EXPECT_EQ(result.status != 0, !error.empty());
        // The package folder exists exactly when packing went well, so a refusal must come before
        // the folder is created.
        EXPECT_EQ(Directory::Exists(target / "package"), error.empty()) << error;
    }

    // Each may come from another source, as the sample's generated content does.
    const TempFolder first, second, target;
    // Of files with the same name the later source's is taken whole. The second app.ini hides the
    // first together with its Version, and nothing is merged.
    first.Write("app.ini", "Version = 1.0.0\n");
    second.Write("app.ini", "Identifier = org.example.a\n");
    second.Write("config.ini", config);
    const ProgramResult layered =
        RunProgram({ProgramPath("tavlo-pack"), first.path(), second.path(), target / "package"});
    EXPECT_EQ(layered.errors, fmt::format("tavlo-pack: \"{}\" + \"{}\" is no application: its app.ini has no Version\n",
                                          first.path(), second.path()));
    first.Write("config.ini", config);
    // Now the app.ini that counts has a Version, and the same two sources pack.
    second.Write("app.ini", app);
    EXPECT_EQ(RunProgram({ProgramPath("tavlo-pack"), first.path(), second.path(), target / "package"}).status, 0);
}

TEST_F(Packing, RefusesANameThatNoListCanHold) {
    // The list keeps one item on a line with bars between its fields, so either character in a
    // name would break the reading of it.
    const std::string fieldError = "holds a \"|\", which parts the fields of a list",
                      lineError = "holds a line break, which ends the line of a list";
    // Files within a bundle are not listed by themselves. For "ui|x.ab/Dot.json" the name refused
    // is therefore that of the bundle.
    const struct {
        std::string path, name, error;  // the name as it would be listed
    } kCases[] = {
        {"a|b.txt", "a|b.txt", fieldError},
        {"sounds|x/ring.mp3", "sounds|x/ring.mp3", fieldError},
        {"ui|x.ab/Dot.json", "ui|x.ab", fieldError},
        {"two\nlines.txt", "two\nlines.txt", lineError},
        {"carriage\rreturn.txt", "carriage\rreturn.txt", lineError},
        {"ui\n.ab/Dot.json", "ui\n.ab", lineError},
    };
    for (const auto& [path, name, error] : kCases) {
        const TempFolder source, target;
        source.Write("app.ini", "Version = 1.0.0\n");
        source.Write("config.ini", "AppVersion = 1.0.0\n");
        source.Write("lua64/a|b.lua", "return 1");  // scripts are found by name inside lua.pak, and never listed
        source.Write(path, "{}");
        const ProgramResult result = RunProgram({ProgramPath("tavlo-pack"), source.path(), target / "package"});
        // The name is printed quoted and escaped, so a line break in it shows as \n and the
        // message stays on one line.
        EXPECT_EQ(result.errors, fmt::format("tavlo-pack: the name {:?} {}\n", name, error));
        EXPECT_EQ(result.status, 1);
        EXPECT_FALSE(Directory::Exists(target / "package")) << path;
    }
}

/// Every file below the folder, with its content.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    // The keys are paths relative to the folder. An empty folder leaves no trace in the map, so a
    // test that cares about one has to ask for it separately.
    for (const std::string& path : Directory::ListFiles(folder))
        files[path] = File::ReadAllText(Path::Combine(folder, path));
    return files;
}

TEST_F(Packing, ARefusedRunLeavesTheOutputFolderAsItWas) {
    const TempFolder source, target;
    const std::string package = target / "package";
    source.Write("app.ini", "Version = 1.0.0\n");
    source.Write("config.ini", "AppVersion = 1.0.0\nResourceVersion = 1.0.0\n");
    source.Write("lua64/main.lua", "return 1");
    source.Write("ui.ab/Dot.json", "{}");
    source.Write("zed.txt", "z");
    Utility::LzmaDataToFile(AsBytes("data"), source / "res/data.7z");
    Pack({source.path()}, package, Whole::Application);
    // The state every refused run below must leave behind, taken from the parent folder so that
    // anything written beside the package would show as well.
    const auto packed = FilesOf(target.path());
    // The archive is copied as it is, so its listed size is the packed one.
    EXPECT_EQ(ResourceFileList(package + "/filelist.txt").FindItem("res/data.7z")->size,
              File::Size(source / "res/data.7z"));

    // Each would change what was written before it is refused, were anything written.
    source.Write("config.ini", "AppVersion = 1.0.0\nResourceVersion = 1.0.1\n");
    source.Write("lua64/main.lua", "return 2");
    // The length is given because the bytes contain a zero, at which a string made from the bare
    // literal would end.
    const std::string png = PngOf(1, 1, Colors::kRed), sevenZip("7z\xbc\xaf\x27\x1c\x00\x04", 8);
    // The added files go into a second source. A name spelled exactly as in the first would
    // replace that file, while one that differs only in case collides with it. The file
    // res/data.7z also claims the name without its ending, and filelist.txt and lua.pak are taken
    // by what the packer itself makes.
    const struct {
        SourceFiles added;
        std::string error;
    } kCases[] = {
        {{{"Zed.txt", "Z"}}, R"(two sources would become "zed.txt": "Zed.txt" and "zed.txt")"},
        {{{"res/Data", "d"}}, R"(two sources would become "res/data": "res/Data" and "res/data.7z")"},
        {{{"FileList.txt", ""}}, R"(two sources would become "filelist.txt": the package's list and "FileList.txt")"},
        {{{"Lua.pak", ""}}, R"(two sources would become "lua.pak": the scripts of lua64/ and "Lua.pak")"},
        {{{"res/archive.7z", sevenZip}}, R"(the file "res/archive.7z" is not LZMA, as its name says: )"},
        {{{"b.ab/Bad.json", "{"}}, "b.ab: Bad.json"},
        {{{"c.ab/x/ui.atlas/a.png", png}, {"c.ab/y/ui.atlas/b.png", png}}, "two sources would become"},
        {{{"a|b.txt", ""}}, R"(holds a "|")"},
        {{{"app.ini", "Version = 1.0.1\n"}}, "must equal the Version"},
    };
    for (const auto& [added, error] : kCases) {
        const TempFolder more;
        for (const auto& [path, content] : added) more.Write(path, content);
        EXPECT_THAT(ErrorOf([&] { Pack({source.path(), more.path()}, package, Whole::Application); }),
                    HasSubstr(error));
        // The whole content is compared after each case, so the first one that writes anything is
        // named by its error.
        EXPECT_EQ(FilesOf(target.path()), packed) << error;
    }
    EXPECT_THAT(ErrorOf([&] { Pack({source.path(), source / "gone"}, package, Whole::Application); }),
                HasSubstr("gone\" is no folder"));

    // A folder that holds what no package does is not replaced, which would delete it.
    target.Write("package/notes.txt", "mine");
    // A new snapshot, because the note now belongs to what must be kept.
    const auto withNotes = FilesOf(target.path());
    EXPECT_EQ(ErrorOf([&] { Pack({source.path()}, package, Whole::Application); }),
              fmt::format("\"{}\" holds \"notes.txt\", which no package does: packing would delete it", package));
    EXPECT_EQ(FilesOf(target.path()), withNotes);
    // The note has to go first, or the next refusal would still be about it and not about the
    // empty folder.
    File::Delete(package + "/notes.txt");
    // Nor one that holds an empty folder, made for what is to come.
    Directory::Create(package + "/drafts/next");
    EXPECT_EQ(
        ErrorOf([&] { Pack({source.path()}, package, Whole::Application); }),
        fmt::format("\"{}\" holds the empty folder \"drafts/next\", which no package does: packing would delete it",
                    package));
    // Asked directly, as a comparison of files would not notice the loss of an empty folder.
    EXPECT_TRUE(Directory::Exists(package + "/drafts/next"));
    Directory::Delete(package + "/drafts");

    // With nothing foreign left, the same call replaces the package. This shows that the refusals
    // above came from what was added and not from the changed source.
    Pack({source.path()}, package, Whole::Application);
    // The list takes the new ResourceVersion, although zed.txt itself is unchanged.
    EXPECT_EQ(ResourceFileList(package + "/filelist.txt").FindItem("zed.txt")->version, "1.0.1");
    // Listed from the parent folder, these eight files must be all there is, so nothing is left
    // over from the replacement or from the refused runs.
    EXPECT_THAT(Directory::ListFiles(target.path()),
                testing::UnorderedElementsAre("package/app.ini", "package/config.ini", "package/filelist.txt",
                                              "package/lua.pak", "package/res/data.7z", "package/Resource",
                                              "package/ui.ab", "package/zed.txt"));
}

TEST_F(Packing, AtlasSpritesKeepTheirPixelsAndShapes) {
    // The border of a sprite is read from the .import file that lies beside its picture.
    SourceFiles sources = {{"ui.ab/ui.atlas/7.png.import", R"({"border": [1, 2, 3, 4]})"}};
    // The pictures run from 4 by 49 to 43 by 10 and no two share a shape or a colour. A sprite
    // that was turned, trimmed or mixed up with another would therefore be noticed.
    for (int i = 1; i <= 40; ++i) {
        sources[fmt::format("ui.ab/ui.atlas/{}.png", i)] = PngOf(3 + i, 50 - i, Color32(i, 0, 255));
    }
    InstallContent(*this, sources);
    const auto atlas = LoadAssetNow<SpriteAtlas>(*this, "ui@ui");
    // One page is read back for all, so the forty sprites have to fit on the texture of the first.
    const Picture page = Graphics::ReadBack(atlas->GetSprite("1")->texture());
    for (int i = 1; i <= 40; ++i) {
        const Rect rect = atlas->GetSprite(std::to_string(i))->rect();
        ASSERT_EQ(rect.size(), Vector2(3 + i, 50 - i));
        // The crop is one pixel larger on each side, 6 by 51 for the first sprite. The margin must
        // repeat the sprite's own colour, so that sampling at its edge does not pick up a
        // neighbour.
        const Picture withMargin = page.Cropped(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2);
        EXPECT_THAT(withMargin.pixels, testing::Each(Color32(i, 0, 255)));
    }
    EXPECT_EQ(atlas->GetSprite("7")->border(), Vector4(1, 2, 3, 4));
}

}  // namespace
}  // namespace Testing
