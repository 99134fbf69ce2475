/*
 * Parses text through the library's event parser and writes it through the library's ordered
 * document; in between, values live in Json. JsonBuilder keeps a stack of open containers and
 * hands each finished value to the innermost, or makes it the result when none is open. A Json has
 * a kind beside separate fields for its content, and the As accessors throw an Error when the kind
 * does not fit. Null also serves as an empty list or object. Members keep their insertion order,
 * and lookup by key is a linear search.
 */
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Morvex {

/// Turns the parser's events into a Json.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // Numbers beyond the int64_t range become reals and may lose their last digits.
        return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value);
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        Level& level = _levels.back();
        // The index finds a repeated key without a search. In {"a":1,"a":2} the second "a" gets
        // place 0 again, so the value 2 overwrites 1 and one member remains. A place is kept
        // rather than a pointer, because the vector moves its members as it grows.
        const auto [entry, added] = level.indices.try_emplace(key, level.value._members.size());
        if (added) level.value._members.push_back({key, {}});
        level.current = entry->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Drops the library's bracketed error id, which ends in "] ", and keeps at most 200
        // characters of the rest.
        const std::string_view what = error.what();
        throw Error("Malformed JSON: {}", what.substr(what.find("] ") + 2, 200));
    }

private:
    // Copying, writing and destroying a value all recurse.
    static constexpr size_t kMaxDepth = 200;

    struct Level {
        Json value;
        std::unordered_map<std::string, size_t> indices;
        size_t current = 0;
    };

    bool Put(Json value) {
        if (_levels.empty()) {
            _result = std::move(value);
        } else if (Level& level = _levels.back(); level.value.IsArray()) {
            level.value.Add(std::move(value));
        } else {
            // The key event that precedes each value in an object has set `current`.
            level.value._members[level.current].value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (_levels.size() == kMaxDepth) throw Error("Malformed JSON: nested deeper than {} levels", kMaxDepth);
        _levels.push_back({std::move(container)});
        return true;
    }

    // The container leaves the stack before Put runs, so Put sees its parent on top. It is moved
    // into the parent only once complete.
    bool Close() {
        Json value = std::move(_levels.back().value);
        _levels.pop_back();
        return Put(std::move(value));
    }

    std::vector<Level> _levels;
    Json _result;
};

namespace {

nlohmann::ordered_json ToLibrary(const Json& json) {
    switch (json.kind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInt64();
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Array: {
            auto array = nlohmann::ordered_json::array();
            for (const Json& item : json.items()) array.push_back(ToLibrary(item));
            return array;
        }
        case Json::Kind::Object: break;
    }
    nlohmann::ordered_json::object_t object;
    object.reserve(json.members().size());
    // Appends without looking for duplicates, which relies on Set and JsonBuilder keeping keys
    // unique.
    for (const auto& [key, value] : json.members()) object.emplace_back(key, ToLibrary(value));
    return object;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
// Stores the real as well, so that AsDouble and comparison with reals need no case for integers.
Json::Json(int64_t value) : _kind(Kind::Integer), _integer(value), _real(static_cast<double>(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
// Goes through the shortest decimal text, so 0.1f becomes 0.1 and not 0.10000000149011612.
Json::Json(float value) : Json(Strings::ParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the argument by value makes the copy before anything here changes, so a value may be
// assigned from one of its own children. The old content dies with `other`.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _real = other._real;
    _string.swap(other._string);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The result needs no check, since parse_error throws through the parser.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeResult();
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 is written as the replacement character instead of throwing.
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Json::Require(bool rightKind, std::string_view wanted) const {
    // Indexed by `_kind`, so the order must match that of Kind.
    constexpr std::string_view kNames[] = {"nothing", "a boolean", "a number", "a number",
                                           "text",    "a list",    "an object"};
    if (!rightKind) throw Error("expected {}, found {}", wanted, kNames[static_cast<int>(_kind)]);
}

bool Json::AsBool() const {
    Require(IsBool(), "true or false");
    return _integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw Error("{} is out of range", value);
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    if (_kind == Kind::Integer) return _integer;
    const double value = AsDouble();
    // 2.0 passes as 2, while 2.5 throws. NaN differs from itself and fails the first test;
    // infinity passes that one and fails the second. The bound keeps the cast below defined.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63)
        throw Error("expected a whole number, found {}", value);
    return static_cast<int64_t>(value);
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // 1e300 is finite but overflows a float, so it throws; a value that was already infinite
    // passes.
    if (std::isinf(value) && !std::isinf(_real)) throw Error("{} is out of range", _real);
    return value;
}

double Json::AsDouble() const {
    Require(IsNumber(), "a number");
    return _real;
}

const std::string& Json::AsString() const {
    Require(IsString(), "text");
    return _string;
}

const std::vector<Json>& Json::items() const {
    Require(IsArray() || IsNull(), "a list");
    return _items;
}

const std::vector<Json::Member>& Json::members() const {
    Require(IsObject() || IsNull(), "an object");
    return _members;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null answers for missing keys and for values that are not objects, so
    // json["a"]["b"] works when "a" is absent. Contains tells a missing member from one that is
    // null.
    static const Json kNull;
    const auto member = std::ranges::find(_members, key, &Member::key);
    return member == _members.end() ? kNull : member->value;
}

bool Json::Contains(std::string_view key) const {
    return std::ranges::find(_members, key, &Member::key) != _members.end();
}

void Json::Set(std::string_view key, Json value) {
    Require(IsObject() || IsNull(), "an object");
    // A null turns into an object with its first member. Setting an existing key keeps its place
    // in the order.
    _kind = Kind::Object;
    if (const auto member = std::ranges::find(_members, key, &Member::key); member != _members.end()) {
        member->value = std::move(value);
    } else {
        _members.push_back({std::string(key), std::move(value)});
    }
}

void Json::Remove(std::string_view key) {
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
}

void Json::Add(Json item) {
    Require(IsArray() || IsNull(), "a list");
    _kind = Kind::Array;
    _items.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Integer 1 equals real 1.0. Two integers are compared exactly below, where rounding to a real
    // could make large neighbours equal. Objects match only if their members are in the same
    // order.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) return _real == other._real;
    return _kind == other._kind && _integer == other._integer && _real == other._real && _string == other._string &&
           _items == other._items && _members == other._members;
}

}  // namespace Morvex
