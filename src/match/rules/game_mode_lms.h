#pragma once

#include "match/rules/game_mode.h"

namespace kb {

// One life each; the last fighter standing wins.
class GameModeLMS : public GameMode {
public:
    // The share of the fighters that may wear a playable character's outfit, not counting the boss.
    float outfitRate = 0.3f;

    Routine DoGameInit(std::vector<Template> dummyPrefabs, std::vector<Vec3> spawnPoints, Action onDone) override;
    void DoGamePlay(Handle<CharacterControl> main) override;
    bool IsWin() override { return LastFighterIs(true, "IsWin"); }
    bool IsLose() override { return LastFighterIs(false, "IsLose"); }

private:
    bool LastFighterIs(bool playable, const char* question) const;
};

}  // namespace kb
