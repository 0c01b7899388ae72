/*
 * Holds what the match modes have in common: clearing out rivals, building new ones, rolling their
 * extras and choosing whom they hunt. A mode first awaits the base DoGameInit, which destroys the
 * earlier rivals, then builds each new one with MakeRival, registers it and hands it to Announce,
 * which lists it in dummies. DoGamePlay works through that list, so it has to run after the rivals
 * are announced.
 */
#include "match/rules/game_mode.h"

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "fighters/weapons/weapon.h"
#include "match/game_core_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/hud/rank_ui_manager.h"
#include "screens/hud/status_ui_manager.h"

namespace kb {
namespace {

void GivePowerUps(AIProgress& ai) {
    // One roll settles all three: 0.2 gives damage, health and shield, 0.5 gives damage and
    // health, and 0.8 gives damage alone.
    const float luck = GameRandom().Value();
    ai.isBuffDamage = true;
    if (luck <= 0.6f) ai.isBuffHealth = true;
    if (luck <= 0.3f) ai.isBuffShield = true;
}

void GiveWeapon(CharacterControl& rival) {
    const auto item = DataManager::WeaponDatas()->GetRandom();
    if (!item || !item->gameObject) return;
    const auto weapon = GameCoreManager::SpawnWeaponImmediate(item->gameObject, rival.transform.Position());
    if (weapon) rival.BuffWeapon(*weapon);
}

}  // namespace

void GameMode::WhenCreated() { CharacterControl::OnCharacterDead.Subscribe(this, &GameMode::OnCharacterDead); }

Routine GameMode::DoGameInit(std::vector<Template>, std::vector<Vec3> spawnPoints, Action) {
    RankUIManager::SetGameMode(static_cast<int>(spawnPoints.size()), type);
    DoDestroy();
    co_await NextFrame();
}

void GameMode::DoGamePlay(Handle<CharacterControl>) {
    const auto config = DataManager::CoreConfig();
    const int stage = GameAchievementUIManager::CurrentStageIndex();
    for (const auto& rival : dummies) {
        if (!rival || !rival->aiData) continue;
        const float buffRate = config->GetCurrentEnemyRateBuffUp(stage, *rival->aiData);
        const float weaponRate = config->GetCurrentEnemyRateWeaponEquip(stage, *rival->aiData);
        // Power-ups and weapon are rolled separately, so a rival may get both, one or neither.
        if (GameRandom().Value() <= buffRate) GivePowerUps(*rival->aiProgress);
        if (GameRandom().Value() <= weaponRate) GiveWeapon(*rival);
    }
}

void GameMode::DoDestroy() {
    for (const auto& rival : dummies) {
        if (rival) rival->object.Destroy();
    }
    dummies.clear();
}

const Template& GameMode::PrefabAt(const std::vector<Template>& prefabs, int index) {
    if (prefabs.empty()) throw std::runtime_error("Dummy Prefabs is empty!!");
    // The index wraps round: with three prefabs, index 7 takes prefab 1.
    return prefabs[static_cast<std::size_t>(index) % prefabs.size()];
}

CharacterControl& GameMode::MakeRival(const Template& prefab, Vec3 position) {
    // Made inactive so that Playable and the position are already set when the body is switched
    // on.
    SceneObject& body = prefab.MakeInactive();
    CharacterControl& rival = *Handle(body.Get<CharacterControl>());
    rival.Playable = false;
    body.transform.SetPosition(position);
    body.SetActive(true);
    return rival;
}

void GameMode::Announce(CharacterControl& rival, const std::shared_ptr<FakeUserData>& record) {
    StatusUIManager::Join(record, 1.5f);
    dummies.push_back(rival);
}

void GameMode::PairOff(std::span<const Handle<CharacterControl>> rivals, std::size_t first) {
    for (std::size_t i = first; i < rivals.size(); ++i) {
        // With first = 1 and four rivals, 1 and 2 hunt each other and 3 hunts 2. A single rival
        // with first = 0 has no neighbour and keeps its target.
        const bool leadsPair = (i - first) % 2 == 0 && i + 1 < rivals.size();
        if (leadsPair || i > 0) rivals[i]->aiProgress->ChangeTarget(rivals[leadsPair ? i + 1 : i - 1]);
    }
}

}  // namespace kb
