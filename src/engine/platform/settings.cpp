/*
 * Holds the declared settings and lays values over their defaults from several sources. All of
 * them pass through Assign, which checks type and choices against the declaration, so a later
 * source wins but cannot add a key or change its type. Load, Set and Get take the mutex; the
 * helpers expect it to be held already and must not lock it again.
 */
#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"

namespace kb::Settings {
namespace {

using Json = nlohmann::json;

std::mutex mutex;
Json declarations;  // Each key's "default" is overwritten with its present value.

Json& Declaration(std::string_view key) {
    const auto found = declarations.find(key);
    if (found == declarations.end()) throw UsageError(fmt::format("There is no setting \"{}\"", key));
    return *found;
}

void Assign(std::string_view key, const Json& value) {
    Json& declaration = Declaration(key);
    Json& present = declaration["default"];
    // Whole and fractional numbers share the type name "number", so 2 may replace 2.5. The present
    // value serves as the model, which works because its type stays the same after each
    // assignment.
    if (std::string_view(value.type_name()) != present.type_name()) {
        const char* wanted = present.is_boolean() ? "true or false" : present.is_number() ? "a number" : "a text";
        throw UsageError(fmt::format("The setting \"{}\" must be {}", key, wanted));
    }
    const auto choices = declaration.value("choices", std::vector<std::string>{});
    // A setting with choices has to be a text, as get<std::string> throws on any other type.
    if (!choices.empty() && std::find(choices.begin(), choices.end(), value.get<std::string>()) == choices.end()) {
        throw UsageError(fmt::format("The setting \"{}\" must be one of: {}", key, fmt::join(choices, ", ")));
    }
    present = value;
}

void AssignText(std::string_view key, std::string_view text) {
    // A text setting takes the characters as they are, so 12 stays the text "12". For other types
    // the text is read as JSON: "true" becomes a boolean, while "yes" does not parse and fails the
    // type check in Assign.
    Assign(key, Declaration(key)["default"].is_string() ? Json(text) : Json::parse(text, nullptr, false));
}

void ReadUserFile() {
    const FilePath path = DataFolder::Path() / "settings.json";
    const auto text = Files::ReadText(path);
    if (!text) return;
    // The parser's own message quotes the text, which may hold a secret.
    const Json values = Json::parse(*text, nullptr, false);
    if (!values.is_object()) throw UsageError(path.string() + " is not a well-formed JSON object");
    for (const auto& item : values.items()) {
        try {
            Assign(item.key(), item.value());
        } catch (const UsageError& error) {
            // Thrown again with the path in front, so that the user knows which file to mend.
            throw UsageError(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
}

void ReadEnvironment() {
    for (const auto& item : declarations.items()) {
        const char* text = std::getenv(item.value().value("environment", "").c_str());
        // A variable that is set but empty counts as not set, and the earlier value stays.
        if (text && *text) AssignText(item.key(), text);
    }
}

template <class T>
T Get(std::string_view key) {
    const std::lock_guard lock(mutex);
    return Declaration(key)["default"].get<T>();
}

}  // namespace

void Load(const std::vector<std::string>& overrides) {
    const std::lock_guard lock(mutex);
    const auto packaged = Resources::ReadText("settings.json");
    if (!packaged) throw std::runtime_error("The folder \"assets\" is missing from beside the program");
    // Starts again from the packaged declarations, so values from an earlier Load or Set are gone.
    declarations = Json::parse(*packaged);
    ReadUserFile();
    ReadEnvironment();
    for (const std::string_view assignment : overrides) {
        // Split at the first "=", so the value may hold more of them: "KEY=a=b" assigns "a=b".
        const std::size_t equals = assignment.find('=');
        if (equals == assignment.npos) throw UsageError("A setting is given as KEY=VALUE");
        AssignText(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

void Set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex);
    AssignText(key, value);
}

std::string GetString(std::string_view key) { return Get<std::string>(key); }
bool GetBool(std::string_view key) { return Get<bool>(key); }

}  // namespace kb::Settings
