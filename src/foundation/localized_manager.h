#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class UILocalizedText;

struct LocalizationCode {
    std::string code;
    std::string name;  // In the language itself.
};

// The interface language. Each has a packaged file "<code>.json": {"items": [{"key": ..., "value": ...}, ...]}.
class LocalizedManager : public Component {
public:
    static inline Handle<LocalizedManager> instance;
    static inline std::string stringCode;
    static const std::vector<LocalizationCode> languages;
    static inline std::map<std::string, std::string, std::less<>> localizedData;
    // Each text adds itself once.
    static inline std::vector<Handle<UILocalizedText>> uiTextList;
    // True when a table was read; false after a fall back to English.
    static inline Event<bool> onSetLocalized;

    // An entry of `languages`. Once it has been read, loading another language does not move it.
    static const LocalizationCode* Current();
    static void SetCurrent(const LocalizationCode* value);
    // Stores and loads the language; the system's for an empty code.
    static void SetLocalized(std::string code = {});
    static void LoadLocalized(std::string fileName = {});
    static void NextLanguage(int next = 1);
    // The language for a system language such as "pt" or "zh_TW".
    static std::string CodeFor(std::string_view systemLanguage);

    // "..." before a table is loaded. A missing key is logged, with the asker `go`, and shows without its "base_".
    static std::string Key(std::string_view key, const SceneObject* go = nullptr);
    // For the words of catalogs and services, whose English is their key. A text with no entry stays as it is.
    static std::string Translated(const std::string& english);
    static void UpdateText(UILocalizedText& ui);
    static void UpdateAllText();

    // There is one scene, so the object lasts for the run either way.
    bool dontDestroyOnLoad = false;
    bool loadAtStart = true;

    void WhenCreated() override;
    void BeforeFirstFrame() override;
};

}  // namespace kb
