#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Json.h"
#include "platform/DateTime.h"

namespace Tavlo {

/// Builds the properties of an event, in the order in which they are first set. A getter gives its default for an
/// absent key, and throws for a value of another type.
class PropertySetter {
public:
    void Set(std::string_view key, Morvex::Json value) { Store(key, std::move(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetStringList(std::string_view key, const std::vector<std::string>& value);
    void SetNumber(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    /// Throws for text that is no date.
    void SetDateTime(std::string_view key, std::string_view dateTime);
    void SetDateTimeFromNow(std::string_view key, float days, float seconds);
    void SetWithDictionary(const Morvex::Json& map);
    void Clear() { properties.clear(); }

    std::vector<std::string> GetKeys() const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::vector<std::string> GetStringList(std::string_view key) const;
    float GetNumber(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    /// The present time for an absent key.
    std::string GetDateTime(std::string_view key) const;
    /// As one object, with dates as text.
    Morvex::Json GetProperties() const;

private:
    using Value = std::variant<Morvex::Json, DateTime>;
    struct Property {
        std::string key;
        Value value;
    };

    void Store(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    std::vector<Property> properties;
};

class TAPropertySetter final : public PropertySetter {};
class BranchPropertySetter final : public PropertySetter {};

}  // namespace Tavlo
