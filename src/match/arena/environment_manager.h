#pragma once

#include <memory>
#include <vector>

#include "engine/core/template.h"

namespace kb {

class InteractableObject;
class ItemZone;
struct ThemeData;
class Weapon;
class WeaponZone;
enum class WeaponType;

// What makes one arena.
struct EnviroimentData {
    Template planePrefab;
    std::vector<Template> meleeWeaponPrefabs, throwWeaponPrefabs;
};

// The arena: the current theme's ground, and the weapons and items that lie on it.
class EnvironmentManager : public Component {
public:
    static inline Handle<EnvironmentManager> Instance;

    Handle<SceneObject> currentPlane;
    float numOfMelee = 3;
    float numOfThrow = 3;
    // Seconds between two re-armed weapons of one kind.
    float spawnTime = 3;
    std::vector<Vec3> playerPositions;
    std::vector<Handle<InteractableObject>> weaponsInMap;
    std::shared_ptr<ThemeData> currentThemeData, greenThemeData;
    Template enviTargetPrefab, itemHealthPrefab;
    // Seconds between the loss of a health item and the next one.
    float itemSpawnTime = 15;
    std::vector<Handle<SceneObject>> currentMeleeWeapons, currentThrowWeapons;
    std::vector<Handle<InteractableObject>> currentItems;

    bool canSpawnMelee() const { return currentStageIndex > 2; }

    // Rebuilds the ground only when the theme has changed.
    void DoInitGround();
    void DoInitObjects();
    void DoDestroyObjects();
    void DoLateUpdate(float elapsed);
    SceneObject& SpawnMelee(Vec3 position);
    SceneObject& SpawnMelee(const Template& prefab, Vec3 position);
    // Each looks at one entry a frame, then answers once with the nearest, or with none.
    Routine GetFreeWeapon(WeaponType weaponType, Vec3 pos, std::function<void(Handle<Weapon>)> onDone);
    Routine GetFreeItem(Vec3 pos, std::function<void(Handle<InteractableObject>)> onDone);
    void SetGreenScreen(bool toggle);
    void ThemeDatas_OnChanged(std::shared_ptr<ThemeData> current);

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    using Weapons = std::vector<Handle<SceneObject>>;
    void PlaceWeapons(Weapons& weapons, const std::vector<Template>& prefabs, float count);
    void RearmWeapon(Weapons& weapons, const std::vector<Template>& prefabs, float count, float& lastSpawn);
    void InitItems();
    void FindZones();

    Handle<WeaponZone> weaponZone;
    Handle<ItemZone> itemZone;
    float lastSpawnMeleeWeapon = 0, lastSpawnThrowWeapon = 0, lastSpawnItem = 0;
    bool isThemeChanged = false;
    int currentStageIndex = 0;
    std::size_t itemIndex = 0;
};

}  // namespace kb
