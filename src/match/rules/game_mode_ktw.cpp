/*
 * Runs a match that is decided by a kill count, bringing dead rivals back until then. DoGameInit
 * puts a rival on each point but the first and keeps the prefabs and points for later spawns. A
 * death queues the rival's record, and DoLateUpdate hands at most one record per call to
 * SpawnDummy.
 */
#include "match/rules/game_mode_ktw.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "match/rivals/fake_user_data.h"
#include "match/rivals/fake_user_data_manager.h"

namespace kb {

Routine GameModeKTW::DoGameInit(std::vector<Template> dummyPrefabs, std::vector<Vec3> spawnPoints, Action onDone) {
    victims.clear();
    currDummyPrefabs = dummyPrefabs;
    currentSpawnPoints = spawnPoints;
    co_await GameMode::DoGameInit(dummyPrefabs, spawnPoints, nullptr);
    if (spawnPoints.empty()) throw std::runtime_error("Spawn points is empty");

    const auto records = FakeUserDataManager::GetFakeUserData(static_cast<int>(spawnPoints.size()));
    // Point 0 is the player's, so records[0] goes unused and each rival's record has the same
    // number as its point.
    for (std::size_t i = 1; i < spawnPoints.size(); ++i) {
        records[i]->index = static_cast<int>(i);
        CharacterControl& rival = MakeRival(PrefabAt(dummyPrefabs, records[i]->index), spawnPoints[i]);
        rival.RegisterCharacter(records[i]);
        Announce(rival, records[i]);
        co_await Seconds(GameRandom().Range(0.05f, 1.0f));
    }
    CallIfSet(onDone);
}

void GameModeKTW::DoGamePlay(Handle<CharacterControl> main) {
    mainPlayer = main;
    EraseEmpty(dummies);
    if (dummies.empty()) return;
    GameMode::DoGamePlay(main);
    // A copy is shuffled, so dummies keeps its spawn order. Of four shuffled rivals, 0 hunts the
    // player, 1 and 2 hunt each other, and 3 hunts 2.
    auto rivals = dummies;
    GameRandom().Shuffle(rivals);
    rivals[0]->aiProgress->ChangeTarget(mainPlayer);
    PairOff(rivals, 1);
}

void GameModeKTW::OnCharacterDead(std::shared_ptr<FakeUserData> victim, std::shared_ptr<FakeUserData>) {
    if (victim && !victim->isUser) victims.push_back(victim);
}

void GameModeKTW::DoLateUpdate() {
    // Records are queued as deaths come in, so testing the front is enough. With an interval of 3,
    // a death at 10 is answered once the time is past 13.
    if (victims.empty() || Time::Now() - victims.front()->deadAtTime <= dummyRebornInteval) return;
    const auto record = victims.front();
    victims.pop_front();
    SpawnDummy(record);
}

void GameModeKTW::SpawnDummy(std::shared_ptr<FakeUserData> fakeUser) {
    const Template& prefab = PrefabAt(currDummyPrefabs, fakeUser->index);
    // The same record is registered again below, so its old entry is removed first.
    CharacterManager::instance->Remove(*fakeUser);
    CharacterControl& rival = MakeRival(prefab, GameRandom().Pick(currentSpawnPoints));
    rival.RegisterCharacter(fakeUser);
    Announce(rival, fakeUser);
}

std::shared_ptr<FakeUserData> GameModeKTW::top1() const {
    return CharacterManager::instance ? CharacterManager::instance->top1() : nullptr;
}

bool GameModeKTW::IsDecided() const {
    const auto leader = top1();
    return !ignoreGameOver && leader && static_cast<float>(leader->kill) >= killCountForWin;
}

bool GameModeKTW::LeaderIsPlayer() const { return top1()->isUser; }

}  // namespace kb
