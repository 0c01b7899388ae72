/*
 * Picks a language, loads its table from a resource and hands out texts by key. SetLocalized
 * stores the code in the preferences and calls LoadLocalized, which refills the table, raises
 * onSetLocalized and rewrites the listed texts. A language without a table falls back to English
 * by the same path. The table, the code and the list of texts are static state, shared by all
 * callers.
 */
#include "foundation/localized_manager.h"

#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "foundation/records/record_json.h"
#include "ui/ui_localized_text.h"

namespace kb {
namespace {

constexpr const char* kPreference = "localize";
constexpr const char* kEnglish = "en-UK";

struct LocalizationItem {
    std::string key;
    std::string value;

    void ListMembers(Members& members) {
        members.Add("key", key);
        members.Add("value", value);
    }
};

// The shape of a language file: {"items": [{"key": "...", "value": "..."}]}.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    void ListMembers(Members& members) { members.Add("items", items); }
};

// Points into `languages`, or is null until Current looks it up.
const LocalizationCode* current = nullptr;

const ResetWithScene reset(current, LocalizedManager::stringCode, LocalizedManager::localizedData,
                           LocalizedManager::uiTextList);

void Store(const std::string& code) {
    Preferences::SetString(kPreference, code);
    Preferences::Save();
}

void ReadTable(const std::string& fileName, std::string_view text) {
    const auto report = [&](std::string_view problem) {
        Log::Error(fmt::format("[LocalizationHelper] SetLocalized: {}.json: {}", fileName, problem));
    };
    try {
        for (const LocalizationItem& item : RecordJson::Parse<LocalizationData>(text).items) {
            if (item.key.empty()) {
                report("an item has no key");
            } else if (!LocalizedManager::localizedData.emplace(item.key, item.value).second) {
                Log::Error(item.key + " is EXIT");
            }
        }
    } catch (const std::runtime_error& failure) {
        report(failure.what());
    }
}

}  // namespace

// The order counts: NextLanguage steps through it, and CodeFor takes the first match, so "zh_CN"
// gets "zh-Hans".
const std::vector<LocalizationCode> LocalizedManager::languages{
    {"en-UK", "English"},    {"de-DE", "Deutsch"},    {"es-ES", "Español"}, {"fr-FR", "Français"},
    {"id-ID", "Indonesian"}, {"ja-JP", "日本"},       {"ko-KR", "한국어"},  {"pt-BR", "Português"},
    {"ru-RU", "Русский"},    {"vi-VN", "Tiếng Việt"}, {"zh-Hans", "中国"},  {"zh-Hant", "中國"}};

// The first manager created stays the instance.
void LocalizedManager::WhenCreated() {
    if (!instance) instance = this;
}

void LocalizedManager::BeforeFirstFrame() {
    if (!loadAtStart) return;
    stringCode = Preferences::GetString(kPreference);
    SetLocalized(stringCode);
}

// "de_AT" becomes the prefix "de-" and finds "de-DE"; "sv_SE" finds nothing and gives English. The
// three regions named first need their own test, as the prefix "zh-" would lead them to "zh-Hans".
std::string LocalizedManager::CodeFor(std::string_view systemLanguage) {
    if (systemLanguage == "zh_TW" || systemLanguage == "zh_HK" || systemLanguage == "zh_MO") return "zh-Hant";
    const std::string prefix = std::string(systemLanguage.substr(0, systemLanguage.find('_'))) + "-";
    for (const LocalizationCode& language : languages) {
        if (language.code.starts_with(prefix)) return language.code;
    }
    return kEnglish;
}

// On a first start both codes are empty: the device's language is stored, and LoadLocalized, given
// an empty name, reads it back from the preferences.
void LocalizedManager::SetLocalized(std::string code) {
    if (!code.empty()) stringCode = code;
    Store(code.empty() ? CodeFor(Device::LocaleName()) : code);
    LoadLocalized(stringCode);
}

void LocalizedManager::LoadLocalized(std::string fileName) {
    if (fileName.empty()) stringCode = fileName = Preferences::GetString(kPreference, kEnglish);
    SetTextLanguage(fileName);
    // Emptied first, because ReadTable does not overwrite a key that is present.
    localizedData.clear();
    if (const auto text = Resources::ReadText(fileName + ".json")) {
        ReadTable(fileName, *text);
        onSetLocalized.Raise(true);
    } else {
        Log::Warning("Cannot find file! " + fileName + ".json");
        Store(kEnglish);
        // Ends the fallback. Without this test a missing English table would make SetLocalized and
        // LoadLocalized call each other endlessly.
        if (fileName == kEnglish) {
            Log::Error("!!! Cannot find file! " + fileName + ".json in Resources folder");
        } else {
            // If English loads, listeners hear true from the nested call and then false for the
            // language that was asked for.
            SetLocalized(kEnglish);
            onSetLocalized.Raise(false);
        }
    }
    UpdateAllText();
}

const LocalizationCode* LocalizedManager::Current() {
    for (const LocalizationCode& language : languages) {
        if (!current && language.code == stringCode) current = &language;
    }
    return current;
}

// Must be null or an element of `languages`, since NextLanguage computes an index from it. Null
// makes Current search by `stringCode` again.
void LocalizedManager::SetCurrent(const LocalizationCode* value) { current = value; }

void LocalizedManager::NextLanguage(int next) {
    // Current also fills `current`, which the next line needs.
    if (!Current()) return;
    auto index = current - languages.data() + next;
    // Steps past an end wrap: with 12 languages, index 11 and a step of 1 give 0, and index 0 with
    // -1 gives 11.
    if (index >= std::ssize(languages)) index = 0;
    if (index < 0) index = std::ssize(languages) - 1;
    current = languages.data() + index;
    SetLocalized(current->code);
}

// Gives "..." while there is no table. A missing key is logged and shown without its prefix,
// "base_Play" as "Play".
std::string LocalizedManager::Key(std::string_view key, const SceneObject* go) {
    if (!instance || localizedData.empty()) return "...";
    // Untrimmed: a text that is followed by another with nothing between them, as "base_Loading" is followed by
    // "base_PleaseWait" on the loading screen, carries the blank that separates them.
    if (const auto found = localizedData.find(key); found != localizedData.end()) return found->second;
    std::string text = Replace(key, "base_", "");
    Log::Error(fmt::format("[LocalizationHelper] {} not found {}{}", text, stringCode, go ? " " + go->name : ""));
    return text;
}

// The English text is itself the key, and one without an entry is returned unchanged and not
// logged.
std::string LocalizedManager::Translated(const std::string& english) {
    const auto found = localizedData.find(english);
    return found == localizedData.end() ? english : found->second;
}

void LocalizedManager::UpdateText(UILocalizedText& ui) {
    if (!ui.key.empty()) ui.SetText(Key(ui.key, &ui.object));
}

void LocalizedManager::UpdateAllText() {
    // Empty handles must go first, as the loop dereferences each one.
    EraseEmpty(uiTextList);
    for (const Handle<UILocalizedText>& ui : uiTextList) UpdateText(*ui);
}

}  // namespace kb
