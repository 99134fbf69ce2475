/*
 * Turns stored JSON into field values and back, and copies fields between two objects of a class.
 * FieldList works on untyped pointers: each field's locate function finds the value inside its
 * owner, and its codec, made from Stored for the value's type, does the reading, writing or
 * copying. For built-in types that ends in the Decode and Encode overloads here. Failures travel
 * up as Errors, gaining the name of each place they pass through.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Morvex {
namespace {

template <size_t kCount>
std::array<float, kCount> Numbers(const Json& json) {
    std::array<float, kCount> numbers;
    // The count must match exactly, so the transform below fills the whole array and can't run
    // past its end.
    if (json.items().size() != kCount) throw Error("expected {} numbers, found {}", kCount, json.items().size());
    std::ranges::transform(json.items(), numbers.begin(), &Json::AsFloat);
    return numbers;
}

void Decode(bool& value, const Json& json) { value = json.AsBool(); }
void Decode(float& value, const Json& json) { value = json.AsFloat(); }
void Decode(double& value, const Json& json) { value = json.AsDouble(); }
// Null reads as empty text here instead of being passed to AsString.
void Decode(std::string& value, const Json& json) { value = json.IsNull() ? "" : json.AsString(); }
void Decode(Json& value, const Json& json) { value = json; }

template <int kLength>
void Decode(glm::vec<kLength, float>& value, const Json& json) {
    const auto numbers = Numbers<kLength>(json);
    for (int i = 0; i < kLength; ++i) value[i] = numbers[i];
}

void Decode(Quaternion& value, const Json& json) {
    // Three numbers are Euler angles; any other count goes to the four-number branch, so a list of
    // five fails with "expected 4 numbers, found 5".
    if (json.items().size() == 3) {
        const auto [x, y, z] = Numbers<3>(json);
        value = Math::Euler({x, y, z});
    } else {
        const auto [x, y, z, w] = Numbers<4>(json);
        // The constructor takes w first although the record has it last. Normalising lets a record
        // hold any non-zero length: [0, 0, 0, 2] gives w = 1.
        value = Math::Normalized(Quaternion(w, x, y, z));
    }
}

void Decode(Matrix4x4& value, const Json& json) {
    const auto numbers = Numbers<16>(json);
    // Item 6 lands in column 1, row 2, as 6 / 4 is 1 and 6 % 4 is 2. Encode walks the same way, so
    // a matrix survives the round trip.
    for (int i = 0; i < 16; ++i) value[i / 4][i % 4] = numbers[i];
}

void Decode(Color& value, const Json& json) {
    if (json.IsString()) {
        const auto color = Color::Parse(json.AsString());
        if (!color) throw Error("\"{}\" is no colour", json.AsString());
        value = *color;
    } else if (json.items().size() == 3) {
        value = std::make_from_tuple<Color>(Numbers<3>(json));
    } else {
        value = std::make_from_tuple<Color>(Numbers<4>(json));
    }
}

void Decode(Color32& value, const Json& json) {
    // Going through Color gives this type the same text and list forms.
    Color color;
    Decode(color, json);
    value = color;
}

void Decode(Rect& value, const Json& json) { value = std::make_from_tuple<Rect>(Numbers<4>(json)); }

void Decode(RectOffset& value, const Json& json) {
    const auto [left, right, top, bottom] = Numbers<4>(json);
    value = {Math::RoundToInt(left), Math::RoundToInt(right), Math::RoundToInt(top), Math::RoundToInt(bottom)};
}

void Decode(Bounds& value, const Json& json) {
    const auto [x, y, z, width, height, depth] = Numbers<6>(json);
    value = Bounds::FromSize({x, y, z}, {width, height, depth});
}

Json Encode(Json value) { return value; }
Json Encode(Vector2 v) { return Json::Array({v.x, v.y}); }
Json Encode(Vector3 v) { return Json::Array({v.x, v.y, v.z}); }
Json Encode(Vector4 v) { return Json::Array({v.x, v.y, v.z, v.w}); }
Json Encode(Quaternion q) { return Json::Array({q.x, q.y, q.z, q.w}); }
Json Encode(Color c) { return Encode(c.ToVector()); }
Json Encode(Rect r) { return Json::Array({r.x, r.y, r.width, r.height}); }
Json Encode(RectOffset o) { return Json::Array({o.left, o.right, o.top, o.bottom}); }
Json Encode(Bounds b) { return Json::Array({b.center.x, b.center.y, b.center.z, b.size().x, b.size().y, b.size().z}); }

Json Encode(const Matrix4x4& matrix) {
    Json json;
    for (int i = 0; i < 16; ++i) json.Add(matrix[i / 4][i % 4]);
    return json;
}

}  // namespace

template <BuiltInValue T>
void Stored<T>::Read(T& value, const Json& json, const ReferenceReader&) {
    Decode(value, json);
}

template <BuiltInValue T>
Json Stored<T>::Write(const T& value, const ReferenceWriter&) {
    if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        return Encode(value);
    }
}

// Read and Write have their bodies only in this file, so other files link against these
// instantiations. A type added to BuiltInValue needs a line here too, and a Decode and, unless
// arithmetic, an Encode.
template struct Stored<bool>;
template struct Stored<float>;
template struct Stored<double>;
template struct Stored<std::string>;
template struct Stored<Json>;
template struct Stored<Vector2>;
template struct Stored<Vector3>;
template struct Stored<Vector4>;
template struct Stored<Quaternion>;
template struct Stored<Matrix4x4>;
template struct Stored<Color>;
template struct Stored<Color32>;
template struct Stored<Rect>;
template struct Stored<RectOffset>;
template struct Stored<Bounds>;

// Walks the record rather than the field list, which is how an unknown name gets noticed. Values
// are set one by one, so those read before a failure keep their new contents.
void FieldList::Read(void* owner, const Json& record, const ReferenceReader& references) const {
    for (const auto& [name, value] : record.members()) {
        const auto field = std::ranges::find(_fields, name, &Field::name);
        if (field == _fields.end()) throw Error("unknown field \"{}\"", name);
        Detail::ReadAt(name, [&] { field->codec->read(field->locate(owner), value, references); });
    }
}

Json FieldList::Write(const void* owner, const ReferenceWriter& references) const {
    Json record = Json::Object();
    for (const Field& field : _fields) {
        // Locate takes a mutable owner, hence the cast; the codec receives the value as const.
        record.Set(field.name, field.codec->write(field.locate(const_cast<void*>(owner)), references));
    }
    return record;
}

void FieldList::Copy(void* to, const void* from, const Counterparts& counterparts) const {
    for (const Field& field : _fields) {
        field.codec->copy(field.locate(to), field.locate(const_cast<void*>(from)), counterparts);
    }
}

void FieldList::AddField(std::string name, Locate locate, const Codec& codec) {
    _fields.push_back({std::move(name), std::move(locate), &codec});
}

void FieldList::AddFieldsOf(const FieldList& base, void* (*toBase)(void* owner)) {
    for (const Field& field : base._fields) {
        // The base's locate expects a pointer to the base part, which may lie at another address
        // than the derived object, so toBase converts first. Locate is captured by value, which
        // leaves the new entry independent of the base's list.
        AddField(
            field.name, [locate = field.locate, toBase](void* owner) { return locate(toBase(owner)); }, *field.codec);
    }
}

void Detail::ReadAt(std::string_view place, const Callback<void()>& read) {
    try {
        read();
    } catch (const Error& error) {
        // Nested reads each add their place, outermost first: a bad number in item 2 of "_points"
        // reports "_points: 2: " and then the cause. Exceptions of other types pass through
        // unchanged.
        throw Error("{}: {}", place, error.what());
    }
}

Ref<Object> Detail::ReadReference(const Json& json, ObjectType wanted, const ReferenceReader& references) {
    if (json.IsNull()) return nullptr;
    Ref<Object> object = references(json, wanted);
    // The type is checked here because the reader hands back a plain Object, whatever was wanted.
    if (!object || !wanted.matches(*object)) throw Error("{} is no {}", json.Dump(), TypeName(*wanted.id));
    return object;
}

}  // namespace Morvex
