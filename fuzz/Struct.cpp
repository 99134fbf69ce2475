// The first line of the input is a format, the rest is data.

#include "engine/script/Convert.h"
#include "engine/script/LuaState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Morvex::LuaState state;
    static const Morvex::LuaValue roundTrip = [] {
        state.Open(Morvex::LuaLibrary::Struct);
        return state.DoString(R"lua(return function(input)
            local format, data = input:match("([^\n]*)\n?(.*)")
            pcall(struct.size, format)
            pcall(function() struct.pack(format, struct.unpack(format, data)) end)
        end)lua",
                              "fuzz");
    }();
    Morvex::Lua::Call(roundTrip, Morvex::ByteSpan(data, size));
    return 0;
}
