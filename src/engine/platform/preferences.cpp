/*
 * Keeps a flat JSON object of preferences in memory, reads it whole and writes it whole. Getters
 * and setters touch only memory; Store and the deletions raise `changed`, which Save reads
 * together with `lastWriteFailed` to decide whether to write. Load comes first, since it throws
 * away whatever was set before it.
 */
#include "engine/platform/preferences.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace kb::Preferences {
namespace {

using Json = nlohmann::json;

Json values = Json::object();
bool changed = false;
// A file that could not be read holds what this run does not know, and is not written over.
bool unread = false;
// Set on the writer's thread, so that the next save tries again.
std::atomic<bool> lastWriteFailed = false;

FilePath File() { return DataFolder::Path() / "prefs.json"; }

// An absent key yields a shared null, which fails every type test in the getters and so leads to
// their fallback.
const Json& Find(std::string_view key) {
    static const Json missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

template <class Number>
Number Saturated(const Json& number) {
    using Limits = std::numeric_limits<Number>;
    // Clamped as a double before the cast, which is undefined for a number out of range. GetInt
    // thus reads 3000000000 as 2147483647.
    return static_cast<Number>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

void Store(std::string_view key, Json value) {
    Json& stored = values[std::string(key)];
    // The library holds 3 and 3.0 equal, so the kind of number is compared too. Otherwise SetFloat
    // of 3 over a stored integer 3 would be dropped. A new key starts as null and so differs from
    // any value set.
    if (stored.is_number_float() == value.is_number_float() && stored == value) return;
    stored = std::move(value);
    changed = true;
}

}  // namespace

void Load() {
    values = Json::object();
    changed = false;
    unread = false;
    std::optional<std::string> text;
    try {
        text = Files::ReadTextIfThere(File());
    } catch (const ReadError& error) {
        unread = true;
        return Log::Error(fmt::format("{}. It is left as it is, and no preference of this run is kept.", error.what()));
    }
    if (!text) return;
    Json read = Json::parse(*text, nullptr, false);
    // Text that does not parse gives a discarded value, which is no object. A nested object or
    // array counts as damage too.
    if (read.is_object() && std::none_of(read.begin(), read.end(), std::mem_fn(&Json::is_structured))) {
        values = std::move(read);
        return;
    }
    const auto aside = Files::MoveAside(File());
    Log::Warning(fmt::format("prefs.json is damaged{}", aside ? "; kept as " + aside->filename().string() : ""));
}

bool Save() {
    if (!changed && !lastWriteFailed) return true;
    if (unread) return false;
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    const std::string text = values.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
    // Both flags are cleared before the write is handed over, so that a failure reported at once
    // from the other thread is not wiped out.
    changed = false;
    lastWriteFailed = false;
    Files::WriteLater(File(), Bytes(text.begin(), text.end()), [](const std::system_error* failure) {
        if (!failure) return;
        Log::Error(failure->what());
        lastWriteFailed = true;
    });
    return true;
}

bool HasKey(std::string_view key) { return values.contains(key); }
void DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void DeleteAll() {
    values.clear();
    changed = true;
}

int GetInt(std::string_view key, int fallback) {
    // Only a number stored as an integer counts: 3.0 gives the fallback here, though GetFloat
    // accepts 3.
    return Find(key).is_number_integer() ? Saturated<int>(Find(key)) : fallback;
}

// JSON has one kind of number, and a hand-written file may well say 3 for 3.0.
float GetFloat(std::string_view key, float fallback) {
    return Find(key).is_number() ? Saturated<float>(Find(key)) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find(key).is_string() ? Find(key).get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Store(key, value); }
void SetFloat(std::string_view key, float value) { Store(key, value); }
void SetString(std::string_view key, std::string_view value) { Store(key, value); }

}  // namespace kb::Preferences
