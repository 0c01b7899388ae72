/*
 * Spawns combat effects and attack records from object pools and places them in the world.
 * WhenCreated fills the pools, so the templates must be set by then, and the public methods draw
 * on them through SpawnAt or SpawnOn. When a new match is set up, attack records and hit effects
 * still out from the last one are called back.
 */
#include "match/effect_manager.h"

#include "fighters/combat/attack_info.h"
#include "foundation/object_pool.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

// Answers null for an empty template, so callers that use the copy must check it first.
Handle<SceneObject> SpawnAt(const Template& effect, Vec3 position) {
    if (!effect) return nullptr;
    SceneObject& copy = ObjectPoolExtensions::Spawn(effect);
    copy.transform.SetPosition(position);
    return copy;
}

// The copy is put at zero before it gets its parent. A null from SpawnAt is passed on to the
// caller.
Handle<SceneObject> SpawnOn(const Template& effect, Transform& parent) {
    const auto copy = SpawnAt(effect, {});
    if (copy) copy->transform.SetParent(&parent, false);
    return copy;
}

bool IsPlaying() { return GameStateManager::CurrentState() == GameState::Play; }

}  // namespace

void EffectManager::WhenCreated() {
    Instance = this;
    // The pairs refer to the templates rather than copy them. The number is how many copies each
    // pool is created with.
    const std::pair<const Template&, int> pools[] = {
        {attackInfoPrefab, 15}, {hitEfx, 10},       {bigHitEfx, 4},  {upgradeEfx, 2},       {superPunchEfx, 2},
        {superWeaponEfx, 2},    {superPowerEfx, 2}, {healingEfx, 2}, {confettiBlastEfx, 3}, {confettiDirectorEfx, 3}};
    for (const auto& [prefab, copies] : pools) {
        if (prefab) ObjectPoolExtensions::CreatePool(prefab, copies);
    }
    GameStateManager::OnStateChanged.Subscribe(this, [this](GameState current, GameState) {
        // Init comes before the fighters of the new match are made, so an attack record from the
        // old match cannot live on into it.
        if (current != GameState::Init) return;
        ObjectPoolExtensions::RecycleAll(attackInfoPrefab);
        for (const Template* hit : {&hitEfx, &bigHitEfx}) {
            if (*hit) ObjectPoolExtensions::RecycleAll(*hit);
        }
    });
}

AttackInfo& EffectManager::SpawnAtkInfo() {
    // The component is added if the copy has none, so the template need not carry it.
    return ObjectPoolExtensions::Spawn(attackInfoPrefab).GetOrAdd<AttackInfo>();
}

void EffectManager::SpawnHitEfx(Vec3 position) { SpawnAt(hitEfx, position); }
void EffectManager::SpawnBigHitEfx(Vec3 position) { SpawnAt(bigHitEfx, position); }

void EffectManager::SpawSuperPunchEfx(Vec3 position, Vec3 forward) {
    if (const auto effect = SpawnAt(superPunchEfx, position)) effect->transform.SetForward(forward);
}

void EffectManager::SpawSuperWeaponEfx(Vec3 position, const Template& efx) {
    // A weapon's own effect takes precedence; the shared one stands in when it is empty.
    if (IsPlaying()) SpawnAt(efx ? efx : superWeaponEfx, position);
}

void EffectManager::SpawPowerEfx(Vec3 position) {
    if (IsPlaying()) SpawnAt(superPowerEfx, position);
}

void EffectManager::SpawUpgradeEfx(Vec3 position) { SpawnAt(upgradeEfx, position); }
Handle<SceneObject> EffectManager::SpawHealingEfx(Vec3 position) { return SpawnAt(healingEfx, position); }
Handle<SceneObject> EffectManager::SpawConfettiBlastEfx(Vec3 position) { return SpawnAt(confettiBlastEfx, position); }
Handle<SceneObject> EffectManager::SpawConfettiDirectorEfx(Vec3 position) {
    return SpawnAt(confettiDirectorEfx, position);
}
// The templates for power and shield are not among the pools that WhenCreated fills.
Handle<SceneObject> EffectManager::SpawPowerEfx(Transform& parent) { return SpawnOn(powerEfx, parent); }
Handle<SceneObject> EffectManager::SpawnShieldEfx(Transform& parent) { return SpawnOn(shieldEfx, parent); }

}  // namespace kb
