/*
 * Creates the objects that hold the game's data and fills the data manager from JSON. Each catalog
 * is loaded and checked, the caller's art functions complete its items, and the themes' weapon ids
 * are resolved to templates. Mistakes found on the way are thrown as runtime errors, so BuildData
 * returns only after the loading has succeeded.
 */
#include "content/data_scene.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "content/weapons/weapons.h"
#include "data/data_manager.h"
#include "foundation/files/file_extend.h"
#include "foundation/localized_manager.h"
#include "foundation/object_pool.h"
#include "foundation/quality_manager.h"
#include "foundation/records/record_json.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

constexpr const char* kWeapons = "data/weapons.json";
constexpr const char* kThemes = "data/themes.json";

template <class Catalog>
std::shared_ptr<Catalog> LoadCatalog(const char* file) {
    // The same checks serve every catalog: it may not be empty, and each item needs a name and an
    // id that no earlier item has.
    auto catalog = RecordJson::LoadAsset<Catalog>(file);
    if (catalog->list.empty()) throw std::runtime_error(fmt::format("{}: list: expected at least one item", file));
    std::set<std::string> ids;
    for (const auto& item : catalog->list) {
        const auto refuse = [&](const char* problem) {
            throw std::runtime_error(fmt::format("{}: list[{}].{}", file, item->index, problem));
        };
        // Set before the checks because `refuse` prints it. Each accepted item adds exactly one
        // id, so the set's size is the item's position in the list.
        item->index = static_cast<int>(ids.size());
        if (item->name.empty()) refuse("name: expected a name");
        if (item->id.empty() || !ids.insert(item->id).second) refuse("id: expected an id of its own");
    }
    return catalog;
}

// Needs the weapons' art to have been applied already, since it reads their `gameObject`.
std::vector<Template> ArenaWeapons(const WeaponDatas& weapons, const ThemeData& theme,
                                   const std::vector<std::string>& ids, const char* field) {
    std::vector<Template> templates;
    for (const std::string& id : ids) {
        const auto weapon = weapons.GetById(id);
        // Comparing the ids catches a lookup that answers with some other weapon than the one
        // asked for.
        if (weapon->id != id) {
            throw std::runtime_error(
                fmt::format("{}: list[{}].{}: no weapon is called {}", kThemes, theme.index, field, id));
        }
        // A weapon without an object is left out, so the result can be shorter than `ids`.
        if (weapon->gameObject) templates.push_back(weapon->gameObject);
    }
    return templates;
}

void LoadAuthoredData(DataManager& data, const CatalogArt& art) {
    data.coreConfig = RecordJson::LoadAsset<CoreConfig>("data/core_config.json");
    data.configData = RecordJson::LoadAsset<ConfigData>("data/game_config.json");
    data.stageDatas = LoadCatalog<StageDatas>("data/stages.json");
    data.characterDatas = LoadCatalog<CharacterDatas>("data/characters.json");
    data.weaponDatas = LoadCatalog<WeaponDatas>(kWeapons);
    CheckWeaponRows(*data.weaponDatas, kWeapons);
    data.themeDatas = LoadCatalog<ThemeDatas>(kThemes);

    for (const auto& character : data.characterDatas->list) CallIfSet(art.character, *character);
    // Must come before the themes, which copy these weapons' templates into their own lists.
    for (const auto& weapon : data.weaponDatas->list) CallIfSet(art.weapon, *weapon);
    for (const auto& theme : data.themeDatas->list) {
        theme->meleeWeaponPrefabs = ArenaWeapons(*data.weaponDatas, *theme, theme->meleeWeaponIds, "meleeWeaponIds");
        theme->throwWeaponPrefabs = ArenaWeapons(*data.weaponDatas, *theme, theme->throwWeaponIds, "throwWeaponIds");
        CallIfSet(art.theme, *theme);
    }
}

}  // namespace

DataScene BuildData(const CatalogArt& art) {
    SceneObject::Create("GameStateManager").Add<GameStateManager>();
    SceneObject::Create("ObjectPool").Add<ObjectPool>();

    SceneObject& root = SceneObject::Create("Data");
    // Kept inactive until the catalogs are loaded and all four components are attached, so none is
    // activated beside half-filled data.
    root.SetActive(false);
    DataManager& data = root.Add<DataManager>();
    data.loadOnStart = false;  // The boot sequence loads.
    LoadAuthoredData(data, art);
    root.Add<FileExtend>();
    root.Add<LocalizedManager>();
    QualityManager& quality = root.Add<QualityManager>();
    root.SetActive(true);
    return {data, quality};
}

}  // namespace kb
