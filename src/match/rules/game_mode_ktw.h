/*
 * Joins a kill-count verdict to a queue of rivals waiting to respawn; IsWin and IsLose rest on the
 * same decision and differ only in whether the leader is the player.
 */
#pragma once

#include <deque>

#include "match/rules/game_mode.h"

namespace kb {

// First to the kill count wins; dead rivals come back.
class GameModeKTW : public GameMode {
public:
    float dummyRebornInteval = 3;
    float killCountForWin = 10;

    std::shared_ptr<FakeUserData> top1() const;
    void SpawnDummy(std::shared_ptr<FakeUserData> fakeUser);

    void OnCharacterDead(std::shared_ptr<FakeUserData> victim, std::shared_ptr<FakeUserData> killer) override;
    Routine DoGameInit(std::vector<Template> dummyPrefabs, std::vector<Vec3> spawnPoints, Action onDone) override;
    void DoGamePlay(Handle<CharacterControl> main) override;
    // IsDecided has to come first: it makes sure there is a leader, which LeaderIsPlayer
    // dereferences unchecked.
    bool IsWin() override { return IsDecided() && LeaderIsPlayer(); }
    bool IsLose() override { return IsDecided() && !LeaderIsPlayer(); }
    void DoLateUpdate() override;

private:
    bool IsDecided() const;
    bool LeaderIsPlayer() const;

    std::vector<Vec3> currentSpawnPoints;
    // Records of dead rivals, earliest death in front.
    std::deque<std::shared_ptr<FakeUserData>> victims;
    std::vector<Template> currDummyPrefabs;
};

}  // namespace kb
