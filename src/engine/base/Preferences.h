#pragma once

#include <string>
#include <string_view>

/// Small values that last from one run to the next, in the persistent-data folder. A key holds one value of one type;
/// asking for another type gives the default. Changes are saved at the end of the frame that made them.
namespace Morvex::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Spares the keys that begin with "system.": the device's id and the like, which are not the application's to forget.
void DeleteAll();

/// Saves now if anything has changed. A failure is logged, and the values stay in memory.
void Save();

}  // namespace Morvex::Preferences
