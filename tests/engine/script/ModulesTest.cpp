/*
 * Exercises the modules that Lua scripts can use, from bit operations and JSON to binary packing,
 * SQLite and protobuf. Where a format is shared with other programs, python3 or protoc works on
 * the same bytes, so both must be installed. Globals set in one RunLua call, such as path and
 * bytes, are used by later calls of the same test.
 */
#include "support/EngineTest.h"
#include "support/Process.h"

namespace Testing {
namespace {

using Modules = EngineTest;

TEST_F(Modules, BitAndJsonAreThere) {
    EXPECT_EQ(RunLua("return require('cjson').encode({require('bit').band(12, 6)})"), "[4]");
    EXPECT_EQ(RunLua("return require('cjson.safe').decode('{')"), "nil");
}

TEST_F(Modules, StructPacksWhatPythonUnpacks) {
    // l is eight bytes wide and takes its value as text, since a double would lose the last digit;
    // c2 cuts 'abc' to 'ab', and s adds a zero byte.
    const std::string packed =
        RunLua("return struct.pack('>bHi4ldc2s', -2, 513, -70000, '-9007199254740993', 0.5, 'abc', 'z')");
    EXPECT_EQ(
        OutputOf({"python3", "-c", "import sys, struct; print(struct.unpack('>bHiqd2s2s', sys.stdin.buffer.read()))"},
                 {.input = packed}),
        "(-2, 513, -70000, -9007199254740993, 0.5, b'ab', b'z\\x00')\n");
    // Reading starts at byte 2: h gives -2, B gives 2, c0 takes that 2 as its length and yields
    // hi, s reads yo up to the zero, and 10 is the next position.
    EXPECT_EQ(RunLua(R"(return table.concat({struct.unpack('<hBc0s', '?\254\255\2hiyo\0', 2)}, ' '))"), "-2 hi yo 10");
    // One byte, three of padding up to the alignment of 4, and four for the int.
    EXPECT_EQ(RunLua("return struct.size('!4bi')"), "8");
    for (const char* code :
         {"struct.unpack('i', 'abc')", "struct.unpack('s', 'abc')", "struct.pack('i9', 1)", "struct.size('s')"}) {
        EXPECT_THAT(LuaError(code), HasSubstr("struct:")) << code;
    }
}

TEST_F(Modules, SqliteKeepsRowsAndSurvivesAnEarlyClose) {
    RunLua(fmt::format("path = '{}'", folder / "test.db"));
    // The eel is bound without legs, which must not leave it the 2 of the owl. Later the callback
    // closes the database in the middle of the select, so exec reports an abort and the prepared
    // statement can no longer step.
    EXPECT_EQ(RunLua(R"lua(
        local sqlite = require("lsqlite3")
        local db = sqlite.open(path)
        assert(db:exec("create table pets(name, legs); insert into pets values('cat', 4)") == sqlite.OK)
        local insert = db:prepare("insert into pets values(:name, :legs)")
        insert:bind_values("o'owl", 2) assert(insert:step() == sqlite.DONE) insert:reset()
        insert:bind_names({name = "eel"}) insert:step()
        assert(db:exec("nonsense") == sqlite.ERROR and db:errmsg():find("syntax"))
        assert(db:exec("select * from pets", function() db:close() end) == sqlite.ABORT)
        assert(not pcall(insert.step, insert))

        local text = ""
        db = sqlite.open(path)
        for row in db:nrows("select * from pets") do text = text .. row.name .. tostring(row.legs) .. " " end
        for count in db:urows("select count(*) from pets") do text = text .. count end
        return text)lua"),
              "cat4 o'owl2 eelnil 3");
}

TEST_F(Modules, ProtobufAgreesWithProtoc) {
    folder.Write("pet.proto", R"(syntax = "proto3"; package zoo;
        enum Size { SMALL = 0; LARGE = 1; }
        message Pet { string name = 1; uint64 id = 2; Size size = 3; repeated Pet young = 4; map<string, sint32> toys = 5; })");
    OutputOf({"protoc", "-o", "pet.pb", "pet.proto"}, {.folder = folder.path()});
    RunLua(fmt::format("protobuf_c.register(Tavlo.Utility.ReadFileToLua('{}'))", folder / "pet.pb"));

    // The id is the largest uint64, which a double cannot hold exactly, so it is given as text.
    const std::string bytes = RunLua(R"(
        bytes = protobuf_c.encode("zoo.Pet",
            {name = "Rex", id = "18446744073709551615", size = "LARGE", young = {{name = "Pup"}}, toys = {ball = -2}})
        return bytes)");
    EXPECT_EQ(OutputOf({"protoc", "--decode=zoo.Pet", "pet.proto"}, {.folder = folder.path(), .input = bytes}),
              "name: \"Rex\"\nid: 18446744073709551615\nsize: LARGE\nyoung {\n  name: \"Pup\"\n}\n"
              "toys {\n  key: \"ball\"\n  value: -2\n}\n");
    // Pup was encoded without a size, so decoding fills in SMALL, the enum's zero value.
    EXPECT_EQ(
        RunLua("local pet = protobuf_c.decode('zoo.Pet', bytes) return pet.id .. pet.young[1].size .. pet.toys.ball"),
        "18446744073709551615SMALL-2");
    EXPECT_EQ(RunLua("return protobuf_c.decode('zoo.Pet', bytes:sub(1, -2))"), "nil");
    EXPECT_THAT(LuaError("protobuf_c.encode('zoo.Pet', {name = {}})"), HasSubstr("zoo.Pet.name: expected a string"));
    EXPECT_THAT(LuaError("local t = {} t.young = {t} protobuf_c.encode('zoo.Pet', t)"), HasSubstr("too deeply"));
}

// A decoder takes 100 levels below the top, and an entry of a map is a level of its own.
TEST_F(Modules, ProtobufEncodesAsDeeplyAsItDecodes) {
    folder.Write("tree.proto", R"(syntax = "proto3"; package tree;
        message Node { repeated Node children = 1; map<string, Node> named = 2; map<string, string> tags = 3; })");
    OutputOf({"protoc", "-o", "tree.pb", "tree.proto"}, {.folder = folder.path()});
    RunLua(fmt::format("protobuf_c.register(Tavlo.Utility.ReadFileToLua('{}'))", folder / "tree.pb"));
    // Nest wraps from the inside out. RoundTrip then walks down the same number of levels, so a
    // level lost on the way shows as an error or as false.
    RunLua(R"(function Nest(levels, field, inner)
        local node = inner or {}
        for _ = 1, levels do node = field == "named" and {named = {n = node}} or {children = {node}} end
        return node
    end
    function RoundTrip(levels, field, inner)
        local decoded = protobuf_c.decode("tree.Node", protobuf_c.encode("tree.Node", Nest(levels, field, inner)))
        for _ = 1, levels do decoded = decoded[field][field == "named" and "n" or 1] end
        return decoded ~= nil
    end)");
    EXPECT_EQ(RunLua("return RoundTrip(100, 'children')"), "true");
    // Each named level costs two, the entry and the node, so 50 of them use up the 100.
    EXPECT_EQ(RunLua("return RoundTrip(50, 'named')"), "true");
    EXPECT_THAT(LuaError("RoundTrip(101, 'children')"), HasSubstr("too deeply"));
    EXPECT_THAT(LuaError("RoundTrip(51, 'named')"), HasSubstr("too deeply"));
    // The entries of a map of texts are levels too.
    EXPECT_EQ(RunLua("return RoundTrip(99, 'children', {tags = {a = 'b'}})"), "true");
    // 100 children and one entry make 101 levels.
    EXPECT_THAT(LuaError("RoundTrip(100, 'children', {tags = {a = 'b'}})"), HasSubstr("too deeply"));
}

}  // namespace
}  // namespace Testing
