#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavlo {

/// A file of key = value lines, held in memory and saved whole by every set. Keys keep the order of their first
/// appearance. An empty value counts as missing; a malformed one reads as false or 0.
class SimpleConfig {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    /// A missing file is an empty one.
    explicit SimpleConfig(std::string path);
    static std::string ReadString(const std::string& path, std::string_view key, std::string_view defaultValue);

    /// Reads the file over what is in memory.
    void Load();
    void Save() const { SaveAs(_path); }
    /// Writes the entries to another file, in one step as every save; this object still reads and saves its own.
    void SaveAs(const std::string& path) const;

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool GetBoolean(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    const std::vector<Entry>& entries() const { return _dict; }

    void SetString(std::string_view key, std::string_view value);
    void SetBoolean(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void SetFloat(std::string_view key, float value);
    /// Stores both trimmed, without saving. Refuses an empty key and, with a logged error, what would read back as
    /// another key: a line break in either, or "=" in the key.
    bool DoSetValue(std::string_view key, std::string_view value);

private:
    std::string _path;
    std::vector<Entry> _dict;
};

}  // namespace Tavlo
