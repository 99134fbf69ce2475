// A message from a peer is refused, or gives a table that encodes again to a message of the same table. The first
// byte picks a proto2 or a proto3 type, the rest is the message.

#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/script/Convert.h"
#include "engine/script/LuaState.h"
#include "support/Process.h"
#include "support/TempFolder.h"

using namespace Morvex;

namespace {

// Two refers to itself through q, r, u and y, so that messages can nest. The Lua check below finds
// the map of messages by its name, u, so the two must change together.
constexpr const char* kProto2 = R"(syntax = "proto2"; package fuzz;
enum Colour { RED = 0; GREEN = 1; BLUE = 5; }
message Two {
    optional int32 a = 1; optional int64 b = 2; optional uint32 c = 3; optional uint64 d = 4;
    optional sint32 e = 5; optional sint64 f = 6; optional fixed32 g = 7; optional fixed64 h = 8;
    optional sfixed32 i = 9; optional sfixed64 j = 10; optional double k = 11; optional float l = 12;
    optional bool m = 13; optional string n = 14; optional bytes o = 15; optional Colour p = 16;
    optional Two q = 17; repeated Two r = 18; repeated int32 s = 19 [packed = true]; repeated Colour t = 20;
    map<string, Two> u = 21; map<int64, Colour> v = 22; map<bool, bytes> w = 23;
    oneof choice { string x = 24; Two y = 25; }
})";

// Here d is the map of messages that the Lua check looks for by name. In Two, d is a plain
// integer.
constexpr const char* kProto3 = R"(syntax = "proto3"; package fuzz;
enum Mood { CALM = 0; GLAD = 3; }
message Three {
    string a = 1; Mood b = 2; repeated Mood c = 3; map<uint64, Three> d = 4; Three e = 5; repeated double f = 6;
    optional int32 g = 7; oneof h { bytes i = 8; Mood j = 9; } repeated uint64 k = 10; map<sint32, string> l = 11;
})";

// Gives a Lua function of a type name and a message's bytes. It returns quietly when the bytes are
// refused and raises an error when the round trip fails.
LuaValue MakeRoundTrip(LuaState& state) {
    // The schemas live in memory of the interpreter's own, which the leak checker does not look through. Both types
    // are made here, so that no input is the first to use one.
    const __lsan::ScopedDisabler unchecked;
    const Testing::TempFolder folder;
    folder.Write("two.proto", kProto2);
    folder.Write("three.proto", kProto3);
    // Both schemas go into one binary descriptor set, the form that is registered below.
    Testing::OutputOf({"protoc", "-o", "fuzz.pb", "two.proto", "three.proto"}, {.folder = folder.path()});
    // The library has to be open before the chunks below run, since they use its global
    // protobuf_c.
    state.Open(LuaLibrary::Protobuf);
    Lua::Call(state.DoString("return protobuf_c.register", "fuzz"), File::ReadAllBytes(folder / "fuzz.pb"));
    state.DoString("protobuf_c.decode('fuzz.Two', '') protobuf_c.decode('fuzz.Three', '')", "fuzz");
    // In same, the last comparison lets a NaN equal a NaN, and the second loop finds keys that
    // only b has. If the encoded bytes are refused, the second decode gives nil, which is not the
    // same as a table and so counts as a change. An encoding that fails for its depth is excused
    // only if the message holds a map of messages with an entry in it; any other failure is raised
    // again.
    return state.DoString(R"lua(
        local function same(a, b)
            if type(a) ~= "table" or type(b) ~= "table" then return a == b or (a ~= a and b ~= b) end
            for key, value in pairs(a) do if not same(value, b[key]) then return false end end
            for key in pairs(b) do if a[key] == nil then return false end end
            return true
        end
        -- u and d are the maps of messages.
        local function holdsMessageMap(t)
            for key, value in pairs(t) do
                if type(value) == "table" and ((key == "u" or key == "d") and next(value) or holdsMessageMap(value)) then
                    return true
                end
            end
            return false
        end
        return function(name, bytes)
            local message = protobuf_c.decode(name, bytes)
            if message == nil then return end
            -- A map entry that the bytes leave empty still holds a value, which encoding writes out: one level
            -- deeper than the bytes went, and perhaps deeper than a decoder takes.
            local encodable, encoded = pcall(protobuf_c.encode, name, message)
            if not encodable then
                if encoded:find("too deeply") and holdsMessageMap(message) then return end
                error(encoded)
            end
            if not same(message, protobuf_c.decode(name, encoded)) then error("the table changed") end
        end)lua",
                          "fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LuaState state;
    // Declared after the state, so that it is destroyed before the interpreter it belongs to.
    static const LuaValue roundTrip = MakeRoundTrip(state);
    if (size == 0) return 0;
    try {
        // Only the lowest bit counts: 2 picks Two and 3 picks Three.
        Lua::Call(roundTrip, data[0] & 1 ? "fuzz.Three" : "fuzz.Two", ByteSpan(data + 1, size - 1));
    } catch (const Error& error) {
        // A refused message raises nothing in the Lua function, so an error that gets here is a
        // finding. Its text is printed first, as the abort would not show it.
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
    return 0;
}
