#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Morvex {

/// A JSON value. Objects keep their members in the order they were added. Cheap to include, unlike the parser behind
/// it.
///
///     Json body = Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}});
///     std::string url = Json::Parse(reply)["data"]["url"].AsString();
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    Json(double value);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    template <class Integer>
        requires std::is_integral_v<Integer>
    Json(Integer value) : Json(static_cast<int64_t>(value)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members);
    static Json Object();

    /// Throws an Error that says where the text is malformed. Of repeated keys the last counts.
    static Json Parse(std::string_view text);
    /// On one line, or over several with `indent` spaces a level. Malformed UTF-8 becomes U+FFFD.
    std::string Dump(int indent = -1) const;

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Each throws for a value of another kind, or a number that does not fit.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// Null counts as empty for these two, so that optional lists read naturally.
    const std::vector<Json>& items() const;
    const std::vector<Member>& members() const;

    /// Null when this is no object or has no such member.
    const Json& operator[](std::string_view key) const;
    bool Contains(std::string_view key) const;

    /// Null becomes an object or an array on first use.
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    void Require(bool rightKind, std::string_view wanted) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Morvex
