#include "platform/PropertySetter.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Tavlo {

using namespace Morvex;

void PropertySetter::SetStringList(std::string_view key, const std::vector<std::string>& value) {
    Set(key, Json::Array({value.begin(), value.end()}));
}

void PropertySetter::SetDateTime(std::string_view key, std::string_view dateTime) {
    const auto parsed = DateTime::Parse(dateTime);
    if (!parsed) throw Error("\"{}\" is no date and time", dateTime);
    Store(key, *parsed);
}

void PropertySetter::SetDateTimeFromNow(std::string_view key, float days, float seconds) {
    Store(key, DateTime::Now().Plus(days * 86400.0 + seconds));
}

void PropertySetter::SetWithDictionary(const Json& map) {
    for (const auto& [key, value] : map.members()) Set(key, value);
}

void PropertySetter::Store(std::string_view key, Value value) {
    if (const auto property = std::ranges::find(properties, key, &Property::key); property != properties.end()) {
        property->value = std::move(value);
    } else {
        properties.push_back({std::string(key), std::move(value)});
    }
}

template <class T>
T PropertySetter::Get(std::string_view key, T defaultValue) const {
    const auto property = std::ranges::find(properties, key, &Property::key);
    if (property == properties.end()) return defaultValue;
    if (!std::holds_alternative<T>(property->value)) throw Error("The property \"{}\" is of another type", key);
    return std::get<T>(property->value);
}

std::vector<std::string> PropertySetter::GetKeys() const {
    std::vector<std::string> keys;
    for (const Property& property : properties) keys.push_back(property.key);
    return keys;
}

std::string PropertySetter::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<Json>(key, defaultValue).AsString();
}

std::vector<std::string> PropertySetter::GetStringList(std::string_view key) const {
    const Json list = Get(key, Json::Array());
    std::vector<std::string> texts;
    for (const Json& item : list.items()) texts.push_back(item.AsString());
    return texts;
}

float PropertySetter::GetNumber(std::string_view key, float defaultValue) const {
    return Get<Json>(key, defaultValue).AsFloat();
}
bool PropertySetter::GetBool(std::string_view key, bool defaultValue) const {
    return Get<Json>(key, defaultValue).AsBool();
}
std::string PropertySetter::GetDateTime(std::string_view key) const { return Get(key, DateTime::Now()).ToString(); }

Json PropertySetter::GetProperties() const {
    Json map = Json::Object();
    for (const auto& [key, value] : properties) {
        const auto* date = std::get_if<DateTime>(&value);
        map.Set(key, date ? date->ToStringWithMilliseconds() : std::get<Json>(value));
    }
    return map;
}

}  // namespace Tavlo
