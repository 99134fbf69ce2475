#include "core/SimpleConfig.h"

#include <algorithm>

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

SimpleConfig::SimpleConfig(std::string path) : _path(std::move(path)) { Load(); }

std::string SimpleConfig::ReadString(const std::string& path, std::string_view key, std::string_view defaultValue) {
    return SimpleConfig(path).GetString(key, defaultValue);
}

void SimpleConfig::Load() {
    if (!File::Exists(_path)) return;
    const std::string text = File::ReadAllText(_path);
    for (const std::string_view line : Strings::SplitLines(text)) {
        const size_t equals = line.find('=');
        if (equals != line.npos && equals + 1 < line.size())
            DoSetValue(line.substr(0, equals), line.substr(equals + 1));
    }
}

void SimpleConfig::SaveAs(const std::string& path) const {
    std::string text;
    for (const auto& [key, value] : _dict) {
        if (!value.empty()) text += fmt::format("{0} = {1}", key, value) + '\n';
    }
    File::WriteAllText(path, text);
}

std::string SimpleConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = std::ranges::find(_dict, key, &Entry::key);
    return entry == _dict.end() || entry->value.empty() ? std::string(defaultValue) : entry->value;
}

bool SimpleConfig::GetBoolean(std::string_view key, bool defaultValue) const {
    const std::string text = GetString(key, "");
    return text.empty() ? defaultValue : Strings::EqualsIgnoreCase(text, "true");
}

int SimpleConfig::GetInt(std::string_view key, int defaultValue) const {
    const std::string text = GetString(key, "");
    return text.empty() ? defaultValue : Strings::ParseInt(text).value_or(0);
}

float SimpleConfig::GetFloat(std::string_view key, float defaultValue) const {
    const std::string text = GetString(key, "");
    return text.empty() ? defaultValue : Strings::ParseFloat(text).value_or(0);
}

void SimpleConfig::SetString(std::string_view key, std::string_view value) {
    if (DoSetValue(key, value)) Save();
}

void SimpleConfig::SetFloat(std::string_view key, float value) { SetString(key, Strings::FormatFloat(value)); }

bool SimpleConfig::DoSetValue(std::string_view key, std::string_view value) {
    key = Strings::Trim(key);
    value = Strings::Trim(value);
    if (key.empty()) return false;
    if (key.find_first_of("=\r\n") != key.npos || value.find_first_of("\r\n") != value.npos) {
        Log::Error("\"{}\" cannot hold a line break, or a key with \"=\"", _path);
        return false;
    }

    if (const auto entry = std::ranges::find(_dict, key, &Entry::key); entry != _dict.end()) {
        entry->value = value;
    } else {
        _dict.push_back({std::string(key), std::string(value)});
    }
    return true;
}

}  // namespace Tavlo
