#pragma once

#include "data/item_datas.h"
#include "data/stage_data.h"
#include "engine/core/template.h"
#include "fighters/weapons/weapon_tuning.h"

namespace kb {

class Clip;
struct Sprite;

// The value's name is the slot of the fighter's graph that the clip replaces.
enum class CharacterAnimEnum { Appear = 0, Victory = 100 };

std::string ToText(CharacterAnimEnum slot);

struct CharacterAnimData {
    CharacterAnimEnum name = CharacterAnimEnum::Appear;
    std::shared_ptr<const Clip> clip;
};

struct CharacterData : ItemData {
    std::shared_ptr<Sprite> main;
    std::shared_ptr<Sprite> background;
    Template gameObject;
    bool isPublish = false;  // Offered in the shop, and to rivals and rewards.
    std::vector<CharacterAnimData> anims;

    void ListMembers(Members& members);
};

struct WeaponData : ItemData {
    std::shared_ptr<Sprite> main;
    Template gameObject;
    WeaponTuningRow tuning;  // What its template sets on its Weapon.

    void ListMembers(Members& members);
};

struct ThemeData : ItemData {
    std::shared_ptr<Sprite> main;
    Template planePrefab;
    std::vector<Template> meleeWeaponPrefabs;
    std::vector<Template> throwWeaponPrefabs;
    // The weapons that the two lists above are filled with.
    std::vector<std::string> meleeWeaponIds;
    std::vector<std::string> throwWeaponIds;

    void ListMembers(Members& members);
};

struct BallData : ItemData {
    std::shared_ptr<Sprite> main;
    Template gameObject;
};

extern template class ItemDatas<StageData>;
extern template class ItemDatas<CharacterData>;
extern template class ItemDatas<WeaponData>;
extern template class ItemDatas<ThemeData>;
extern template class ItemDatas<BallData>;

class CharacterDatas : public ItemDatas<CharacterData> {};
class WeaponDatas : public ItemDatas<WeaponData> {};
class ThemeDatas : public ItemDatas<ThemeData> {};
class BallDatas : public ItemDatas<BallData> {};

// Stages are saved whole, with their statistics.
class StageDatas : public ItemDatas<StageData> {
public:
    // Makes the next unlocked stage current, if there is one, and answers the current stage.
    Item Next();
    int TotalStars() const;

    Items stageSaveList() const { return WorthSaving(); }
    using ItemDatas::ConvertToData;
    // A saved stage that the catalog lacks joins it.
    void ConvertToData(const Items& saveData);

    void ResetData() override;
    // Logs the songs and charts that are missing or misnamed.
    void ValidateData();
};

}  // namespace kb
