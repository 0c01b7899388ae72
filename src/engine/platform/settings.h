#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

// A mistake of whoever started the program; its message is one line for them.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the person running the program may set. The packaged "settings.json" declares each key with its default, and
// optionally its "choices" and the "environment" variable that feeds it.
namespace Settings {

// The defaults, then "settings.json" in the data folder, then the environment, then the "KEY=VALUE" overrides.
// Throws UsageError, whose message never shows a value.
void Load(const std::vector<std::string>& overrides = {});
void Set(std::string_view key, std::string_view value);

// These throw for a key that is not declared. Any thread may read.
std::string GetString(std::string_view key);
bool GetBool(std::string_view key);

}  // namespace Settings
}  // namespace kb
