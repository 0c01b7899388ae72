#pragma once

#include <string>
#include <string_view>

// Small values kept in "prefs.json" in the data folder. A value of another type reads as the fallback. Main thread
// only.
namespace kb::Preferences {

// Replaces what is in memory. A damaged file is moved aside and logged. One that cannot be read is logged, and then
// never written over: the run starts from no preferences, and keeps none.
void Load();
// Writes the file on another thread when something has changed, or the last write failed, which is logged. False
// when the file is not to be written. The app also saves on pause and quit.
bool Save();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace kb::Preferences
