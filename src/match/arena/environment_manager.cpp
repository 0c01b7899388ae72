/*
 * Furnishes the arena: builds the ground from the current theme, puts weapons and health items on
 * it and replaces those that are lost. DoInitGround must come before DoInitObjects, which uses the
 * ground and the theme without testing them. During the match, DoLateUpdate drops handles that
 * have become empty and spawns replacements when their wait is over. The searches for a free
 * weapon or item are routines spread over several frames.
 */
#include "match/arena/environment_manager.h"

#include "data/data_manager.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "foundation/object_pool.h"
#include "match/arena/zones.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {
namespace {

// Seconds of a match before the first health item.
constexpr float kEarliestItem = 5;

// The two overloads let the templates below take lists of objects and lists of components alike.
SceneObject& ObjectOf(SceneObject& object) { return object; }
SceneObject& ObjectOf(Component& component) { return component.object; }

template <class T>
void DestroyAll(std::vector<Handle<T>>& list) {
    // The caller's list is emptied first, so nothing that runs during the destruction can find or
    // alter the entries being walked.
    for (const auto& entry : std::exchange(list, {})) {
        if (entry) ObjectOf(*entry).Destroy();
    }
}

SceneObject& SpawnTurned(const Template& prefab, Vec3 position) {
    const float degrees = 10 * static_cast<float>(GameRandom().Range(1, 36));
    return ObjectPoolExtensions::Spawn(prefab, position, FromEuler(0, degrees, 0));
}

bool IsShort(const std::vector<Handle<SceneObject>>& weapons, float count) {
    return static_cast<float>(weapons.size()) < count;
}

// The first loss from a full set starts the wait for a replacement.
void ForgetLost(std::vector<Handle<SceneObject>>& weapons, float count, float& lastSpawn) {
    // Measured before the empty handles go. With three wanted, the first loss restarts the clock;
    // a second loss finds only two and does not put the replacement off.
    const bool wasFull = static_cast<float>(weapons.size()) == count;
    EraseEmpty(weapons);
    if (wasFull && IsShort(weapons, count)) lastSpawn = Time::Now();
}

bool IsAvailable(const Weapon& weapon) { return weapon.IsFree(); }
bool IsAvailable(const InteractableObject& item) { return !item.interacted; }

// The list is the arena's own and may change between frames, so it is walked by position.
template <class Wanted, class Entry>
Routine FindNearest(const std::vector<Handle<Entry>>* list, Vec3 from, std::function<void(Handle<Wanted>)> onDone) {
    Handle<Wanted> best;
    // Also the limit of the search: a candidate this far away or farther is not chosen.
    float bestDistance = 9999;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Entry* entry = (*list)[i].Get();
        Wanted* candidate = entry ? ObjectOf(*entry).template Get<Wanted>() : nullptr;
        if (candidate && IsAvailable(*candidate)) {
            // Height is masked out, so an offset of (3, 5, 4) counts as 5.
            const float distance = glm::length((candidate->transform.Position() - from) * Vec3(1, 0, 1));
            if (distance < bestDistance) {
                // Held as a handle, since the object may be destroyed during the frames that the
                // search still takes.
                best = candidate;
                bestDistance = distance;
            }
        }
        // One entry a frame, so a list of ten takes ten frames. The raw pointers above are fetched
        // anew after each wait and must not be kept across it.
        co_await NextFrame();
    }
    // The handle is empty if nothing was free. A candidate's availability was checked in the frame
    // that looked at it, not now.
    CallIfSet(onDone, best);
}

}  // namespace

void EnvironmentManager::WhenCreated() {
    Instance = this;
    if (enviTargetPrefab) ObjectPoolExtensions::CreatePool(enviTargetPrefab, 10);
}

void EnvironmentManager::BeforeFirstFrame() {
    ThemeDatas::OnChanged.Subscribe(this, [this](auto current, auto) { ThemeDatas_OnChanged(current); });
}

void EnvironmentManager::ThemeDatas_OnChanged(std::shared_ptr<ThemeData> current) {
    // A theme with the same id is ignored, which spares the ground a rebuild.
    if (!current || (currentThemeData && currentThemeData->id == current->id)) return;
    currentThemeData = std::move(current);
    isThemeChanged = true;
    DoInitGround();
}

void EnvironmentManager::SetGreenScreen(bool toggle) {
    // Switching off leaves no theme, which makes DoInitGround take the current one from
    // DataManager.
    currentThemeData = toggle ? greenThemeData : nullptr;
    isThemeChanged = true;
    DoInitGround();
}

void EnvironmentManager::DoInitGround() {
    if (!currentThemeData) currentThemeData = DataManager::CurrentTheme();
    if (!currentThemeData) throw std::runtime_error("DataManager.ThemeDatas.Current is null!!!");
    // Reading the flag also clears it, so one change of theme causes one rebuild; later calls keep
    // the ground.
    if (std::exchange(isThemeChanged, false) || !currentPlane) {
        if (currentPlane) currentPlane->Destroy();
        currentPlane = currentThemeData->planePrefab.Make(&transform);
        // These positions belong to the ground just replaced.
        playerPositions.clear();
        for (const PlayerZone* zone : currentPlane->GetAllInChildren<PlayerZone>()) {
            playerPositions.push_back(zone->transform.Position());
        }
    }
    // Restarted even when the ground is kept, so the wait for the first item counts from this
    // call.
    lastSpawnItem = Time::Now();
}

void EnvironmentManager::DoInitObjects() {
    currentStageIndex = GameAchievementUIManager::CurrentStageIndex();
    // Has to precede PlaceWeapons, which puts down nothing without a weapon zone.
    FindZones();
    weaponsInMap.clear();
    for (InteractableObject* pickup : currentPlane->GetAllInChildren<InteractableObject>()) {
        const auto* box = pickup->object.Get<BoxCollider>();
        // Pickups whose box collider is missing or disabled are left out, and so are not activated
        // below.
        if (box && box->IsEnabled()) weaponsInMap.push_back(pickup);
    }
    // A count of 0 still matters: the call destroys the melee weapons left from before and adds
    // none.
    PlaceWeapons(currentMeleeWeapons, currentThemeData->meleeWeaponPrefabs, canSpawnMelee() ? numOfMelee : 0);
    PlaceWeapons(currentThrowWeapons, currentThemeData->throwWeaponPrefabs, numOfThrow);
    for (const auto& pickup : weaponsInMap) pickup->Active();
}

void EnvironmentManager::FindZones() {
    weaponZone = currentPlane->GetInChildren<WeaponZone>();
    itemZone = currentPlane->GetInChildren<ItemZone>();
}

void EnvironmentManager::PlaceWeapons(Weapons& weapons, const std::vector<Template>& prefabs, float count) {
    DestroyAll(weapons);
    // The zone and the prefabs are part of the condition because without either the list could
    // never fill.
    while (weaponZone && !prefabs.empty() && IsShort(weapons, count)) {
        const Vec3 position = weaponZone->GetRandomPosition();
        weapons.push_back(SpawnTurned(GameRandom().Pick(prefabs), position));
    }
}

SceneObject& EnvironmentManager::SpawnMelee(Vec3 position) {
    return SpawnMelee(GameRandom().Pick(currentThemeData->meleeWeaponPrefabs), position);
}

SceneObject& EnvironmentManager::SpawnMelee(const Template& prefab, Vec3 position) {
    SceneObject& weapon = SpawnTurned(prefab, position);
    // Weapons spawned on request join the same list, so they count towards the wanted number and
    // are destroyed with the others.
    currentMeleeWeapons.push_back(weapon);
    return weapon;
}

void EnvironmentManager::DoDestroyObjects() {
    DestroyAll(currentMeleeWeapons);
    DestroyAll(currentThrowWeapons);
    DestroyAll(currentItems);
}

void EnvironmentManager::DoLateUpdate(float elapsed) {
    ForgetLost(currentMeleeWeapons, numOfMelee, lastSpawnMeleeWeapon);
    ForgetLost(currentThrowWeapons, numOfThrow, lastSpawnThrowWeapon);
    const bool hadItems = !currentItems.empty();
    EraseEmpty(currentItems);
    // The wait for the next health item starts when the last one is gone, not when it was spawned.
    if (hadItems && currentItems.empty()) lastSpawnItem = Time::Now();

    if (!currentPlane) return;
    // The ground may have been swapped in mid-match.
    if (!weaponZone || !itemZone) FindZones();
    if (canSpawnMelee())
        RearmWeapon(currentMeleeWeapons, currentThemeData->meleeWeaponPrefabs, numOfMelee, lastSpawnMeleeWeapon);
    RearmWeapon(currentThrowWeapons, currentThemeData->throwWeaponPrefabs, numOfThrow, lastSpawnThrowWeapon);
    if (currentItems.empty() && elapsed > kEarliestItem && Time::Now() - lastSpawnItem > itemSpawnTime) {
        // Stamped before the attempt; if InitItems finds nowhere to put an item, the next try
        // comes after another full wait.
        lastSpawnItem = Time::Now();
        InitItems();
    }
}

void EnvironmentManager::RearmWeapon(Weapons& weapons, const std::vector<Template>& prefabs, float count,
                                     float& lastSpawn) {
    // At most one weapon for each wait. If two of three are lost together, one returns after
    // `spawnTime` and the other after a further `spawnTime`.
    if (!weaponZone || prefabs.empty() || !IsShort(weapons, count) || Time::Now() - lastSpawn <= spawnTime) return;
    lastSpawn = Time::Now();
    const Template& prefab = GameRandom().Pick(prefabs);
    weapons.push_back(ObjectPoolExtensions::Spawn(prefab, weaponZone->GetRandomPosition()));
}

void EnvironmentManager::InitItems() {
    DestroyAll(currentItems);
    if (!itemHealthPrefab || !itemZone || itemZone->itemPoints.empty()) return;
    const auto& points = itemZone->itemPoints;
    // Takes the points in turn: with three of them, index 4 picks point 1, and the calls after it
    // pick 2 and 0.
    const Vec3 position = points[itemIndex++ % points.size()]->Position();
    currentItems.push_back(ObjectPoolExtensions::Spawn<InteractableObject>(itemHealthPrefab, position));
}

Routine EnvironmentManager::GetFreeWeapon(WeaponType weaponType, Vec3 pos, std::function<void(Handle<Weapon>)> onDone) {
    // The routine reads the list through this pointer over many frames, so the manager has to
    // outlive the search.
    return FindNearest(weaponType == WeaponType::Melee ? &currentMeleeWeapons : &currentThrowWeapons, pos,
                       std::move(onDone));
}

Routine EnvironmentManager::GetFreeItem(Vec3 pos, std::function<void(Handle<InteractableObject>)> onDone) {
    // Falls back on the ground's own pickups when no health item is out. The choice is made once,
    // so an item that spawns during a search of the pickups is not seen.
    return FindNearest(currentItems.empty() ? &weaponsInMap : &currentItems, pos, std::move(onDone));
}

}  // namespace kb
