#pragma once

#include "data/catalogs.h"
#include "data/core_config.h"
#include "data/game_data.h"
#include "engine/core/per_scene.h"
#include "engine/core/scene_object.h"

namespace kb {

// Owns the saved game for the whole run. Until the load has finished, everything but CoreConfig() may be none.
class DataManager : public Component {
public:
    static inline Handle<DataManager> instance;
    static inline std::shared_ptr<GameData> gameData;
    // The profile had never played when it was loaded.
    static inline bool IsFirstTime = false;
    static inline Event<std::shared_ptr<GameData>> OnLoaded;

    static std::shared_ptr<kb::CoreConfig> CoreConfig() { return instance ? instance->coreConfig : nullptr; }
    static std::shared_ptr<kb::GameConfig> GameConfig() { return gameData ? gameData->config : nullptr; }
    static void SetGameConfig(std::shared_ptr<kb::GameConfig> value);
    static std::shared_ptr<kb::UserData> UserData() { return gameData ? gameData->user : nullptr; }
    static std::shared_ptr<kb::UserUpdateData> UserUpdateData();

    // The run's catalogs, which share their items with the authored ones.
    static std::shared_ptr<kb::StageDatas> StageDatas() { return stages; }
    static std::shared_ptr<kb::CharacterDatas> CharacterDatas() { return characters; }
    static std::shared_ptr<kb::WeaponDatas> WeaponDatas() { return weapons; }
    static std::shared_ptr<kb::ThemeDatas> ThemeDatas() { return themes; }
    // Every weapon, then every character.
    static std::vector<std::shared_ptr<ItemData>>& ItemDatas() { return items; }
    static void SetStageDatas(std::shared_ptr<kb::StageDatas> value) { stages = std::move(value); }
    static void SetCharacterDatas(std::shared_ptr<kb::CharacterDatas> value) { characters = std::move(value); }
    static void SetWeaponDatas(std::shared_ptr<kb::WeaponDatas> value) { weapons = std::move(value); }
    static void SetThemeDatas(std::shared_ptr<kb::ThemeDatas> value) { themes = std::move(value); }

    static std::shared_ptr<StageData> CurrentStage() { return stages ? stages->Current() : nullptr; }
    static std::shared_ptr<CharacterData> CurrentCharacter() { return characters ? characters->Current() : nullptr; }
    static std::shared_ptr<WeaponData> CurrentWeapon() { return weapons ? weapons->Current() : nullptr; }
    static std::shared_ptr<ThemeData> CurrentTheme() { return themes ? themes->Current() : nullptr; }

    // Spread over up to thirteen frames; ends by raising OnLoaded.
    static Routine DoLoad();
    // Copies the save and the preferences at once, and writes them on another thread, in the order asked for. Does
    // nothing before the load has finished.
    static void Save(bool saveCloud = true);
    // Deletes the save file and every preference.
    static void Reset();
    static void SaveCloud(std::shared_ptr<GameData> data, std::function<void(int)> onDone);
    static void LoadCloud(std::function<void(int, std::shared_ptr<GameData>)> onDone);
    // Adopts a cloud copy that has more play time.
    static void OnGoogleGameServicesLoaded(std::shared_ptr<GameData> cloudData);

    // Authors' tools, which work on the authored catalogs.
    void ResetAndUpdateData(bool useKestrune);
    static void ReoderStageByMidiLevel();

    std::shared_ptr<ConfigData> configData;
    std::shared_ptr<kb::StageDatas> stageDatas;
    std::shared_ptr<kb::CharacterDatas> characterDatas;
    std::shared_ptr<kb::WeaponDatas> weaponDatas;
    std::shared_ptr<kb::ThemeDatas> themeDatas;
    std::shared_ptr<kb::CoreConfig> coreConfig;
    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void WhenAppPaused(bool paused) override;
    void WhenAppQuits() override;

private:
    static inline std::shared_ptr<kb::StageDatas> stages;
    static inline std::shared_ptr<kb::CharacterDatas> characters;
    static inline std::shared_ptr<kb::WeaponDatas> weapons;
    static inline std::shared_ptr<kb::ThemeDatas> themes;
    static inline std::vector<std::shared_ptr<ItemData>> items;
    static const ResetWithScene reset;
};

}  // namespace kb
