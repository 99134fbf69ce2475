// protobuf_c: protocol-buffer messages as Lua tables, described by descriptor sets that the scripts register.

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/script/modules/Modules.h"

namespace Morvex::Lua {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

struct Schemas {
    static constexpr const char* kName = "protobuf_c schemas";

    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory{&pool};
};

class FirstProblem final : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string&, const std::string& element, const pb::Message*, ErrorLocation,
                  const std::string& message) override {
        if (text.empty()) text = element + ": " + message;
    }

    std::string text;
};

Schemas& schemas(lua_State* L) { return Userdata<Schemas>::Check(L, lua_upvalueindex(1)); }

std::unique_ptr<pb::Message> NewMessage(lua_State* L) {
    const auto name = Read<std::string>(L, 1);
    const pb::Descriptor* type = schemas(L).pool.FindMessageTypeByName(name);
    if (!type) throw Error("protobuf_c: no message type {} is registered", name);
    return std::unique_ptr<pb::Message>(schemas(L).factory.GetPrototype(type)->New());
}

void ReadMessage(lua_State* L, int index, pb::Message& message, int depth);

/// `depth` counts the levels below the top, as a decoder does: it takes no more than 100.
void CheckDepth(int depth) {
    constexpr int kMaxDepth = 100;
    if (depth > kMaxDepth) throw Error("a table is nested too deeply, or holds itself");
}

int ReadEnum(lua_State* L, int index, const pb::EnumDescriptor& type) {
    if (lua_type(L, index) != LUA_TSTRING) return Read<int>(L, index);
    const pb::EnumValueDescriptor* value = type.FindValueByName(Read<std::string>(L, index));
    if (!value) throw Error("{} has no value {}", type.full_name(), lua_tostring(L, index));
    return value->number();
}

/// Sets the field, or appends to a repeated one.
void ReadValue(lua_State* L, int index, pb::Message& message, const Field* field, int depth) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto store = [&](auto set, auto add, auto value) {
        (reflection.*(field->is_repeated() ? add : set))(&message, field, std::move(value));
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32, Read<int32_t>(L, index));
        case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64, Read<int64_t>(L, index));
        case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32, Read<uint32_t>(L, index));
        case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64, Read<uint64_t>(L, index));
        case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, Read<double>(L, index));
        case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat, Read<float>(L, index));
        case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, Read<bool>(L, index));
        case Field::CPPTYPE_STRING: return store(&R::SetString, &R::AddString, Read<std::string>(L, index));
        case Field::CPPTYPE_ENUM:
            return store(&R::SetEnumValue, &R::AddEnumValue, ReadEnum(L, index, *field->enum_type()));
        case Field::CPPTYPE_MESSAGE: break;
    }
    pb::Message* inner =
        field->is_repeated() ? reflection.AddMessage(&message, field) : reflection.MutableMessage(&message, field);
    ReadMessage(L, index, *inner, depth + 1);
}

void ReadField(lua_State* L, int index, pb::Message& message, const Field* field, int depth) {
    if (!field->is_repeated()) return ReadValue(L, index, message, field, depth);
    Detail::RequireType(L, index, LUA_TTABLE);
    if (field->is_map()) {
        for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 2)) {
            lua_pushvalue(L, -2);
            // On the wire an entry is a message of its own, which a decoder counts as a level.
            CheckDepth(depth + 1);
            pb::Message& entry = *message.GetReflection()->AddMessage(&message, field);
            ReadValue(L, lua_gettop(L), entry, field->message_type()->map_key(), depth + 1);
            ReadValue(L, lua_gettop(L) - 1, entry, field->message_type()->map_value(), depth + 1);
        }
        return;
    }
    for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); i <= count; ++i) {
        lua_rawgeti(L, index, i);
        ReadValue(L, lua_gettop(L), message, field, depth);
        lua_pop(L, 1);
    }
}

void ReadMessage(lua_State* L, int index, pb::Message& message, int depth) {
    CheckDepth(depth);
    Detail::RequireType(L, index, LUA_TTABLE);
    const pb::Descriptor& type = *message.GetDescriptor();
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 2)) {
        lua_pushvalue(L, -2);
        const auto name = Read<std::string>(L, lua_gettop(L));
        const Field* field = type.FindFieldByName(name);
        if (!field) throw Error("{} has no field {}", type.full_name(), name);
        try {
            ReadField(L, lua_gettop(L) - 1, message, field, depth);
        } catch (const ConversionError& error) {
            throw Error("{}: {}", field->full_name(), error.what());
        }
    }
}

void PushMessage(lua_State* L, const pb::Message& message);

/// `item` counts within a repeated field.
void PushValue(lua_State* L, const pb::Message& message, const Field* field, int item = 0) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto get = [&](auto single, auto repeated) {
        return field->is_repeated() ? (reflection.*repeated)(message, field, item)
                                    : (reflection.*single)(message, field);
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32: return Push(L, get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_INT64: return Push(L, get(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT32: return Push(L, get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_UINT64: return Push(L, get(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_DOUBLE: return Push(L, get(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_FLOAT: return Push(L, get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_BOOL: return Push(L, get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_STRING: return Push(L, get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_ENUM: {
            const int number = get(&R::GetEnumValue, &R::GetRepeatedEnumValue);
            const pb::EnumValueDescriptor* value = field->enum_type()->FindValueByNumber(number);
            return value ? Push(L, value->name()) : Push(L, number);
        }
        case Field::CPPTYPE_MESSAGE: break;
    }
    PushMessage(L, field->is_repeated() ? reflection.GetRepeatedMessage(message, field, item)
                                        : reflection.GetMessage(message, field));
}

void PushRepeated(lua_State* L, const pb::Message& message, const Field* field) {
    lua_newtable(L);
    for (int i = 0; i < message.GetReflection()->FieldSize(message, field); ++i) {
        if (field->is_map()) {
            const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, field, i);
            PushValue(L, entry, field->message_type()->map_key());
            PushValue(L, entry, field->message_type()->map_value());
        } else {
            Push(L, i + 1);
            PushValue(L, message, field, i);
        }
        lua_rawset(L, -3);
    }
}

void PushMessage(lua_State* L, const pb::Message& message) {
    lua_newtable(L);
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field* field = message.GetDescriptor()->field(i);
        const bool mayBeNil = !field->is_repeated() && (field->message_type() || field->containing_oneof());
        if (mayBeNil && !message.GetReflection()->HasField(message, field)) continue;
        field->is_repeated() ? PushRepeated(L, message, field) : PushValue(L, message, field);
        lua_setfield(L, -2, field->name().c_str());
    }
}

int Register(lua_State* L) {
    pb::FileDescriptorSet set;
    if (!set.ParsePartialFromString(Read<std::string>(L, 1)))
        throw Error("protobuf_c: the bytes are no descriptor set");
    for (const pb::FileDescriptorProto& file : set.file()) {
        FirstProblem problem;
        if (!schemas(L).pool.BuildFileCollectingErrors(file, &problem)) throw Error("protobuf_c: {}", problem.text);
    }
    return 0;
}

int Encode(lua_State* L) {
    const auto message = NewMessage(L);
    ReadMessage(L, 2, *message, 0);
    if (!message->IsInitialized())
        throw Error("protobuf_c: required fields are missing: {}", message->InitializationErrorString());
    Push(L, message->SerializeAsString());
    return 1;
}

int Decode(lua_State* L) {
    const auto message = NewMessage(L);
    if (message->ParsePartialFromString(Read<std::string>(L, 2)) && message->IsInitialized()) {
        PushMessage(L, *message);
        return 1;
    }
    lua_pushnil(L);
    Push(L, "the bytes are no " + message->GetTypeName());
    return 2;
}

}  // namespace

int OpenProtobuf(lua_State* L) {
    pb::SetLogHandler(nullptr);  // what it would print about bad input reaches the script as an error
    Userdata<Schemas>::Register(L, nullptr);
    Userdata<Schemas>::Push(L);
    constexpr luaL_Reg kFunctions[] = {
        {"register", Protected<Register>}, {"encode", Protected<Encode>}, {"decode", Protected<Decode>}, {}};
    luaL_openlib(L, "protobuf_c", kFunctions, 1);
    return 1;
}

}  // namespace Morvex::Lua
