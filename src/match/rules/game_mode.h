#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/template.h"

namespace kb {

class CharacterControl;
struct FakeUserData;
enum class GameModeType;

// The rules of one match: who enters it, who hunts whom, and when it is over.
class GameMode : public Component {
public:
    bool ignoreGameOver = false;
    GameModeType type{};
    // Every rival of this match in spawn order; one that comes back is listed again.
    std::vector<Handle<CharacterControl>> dummies;

    virtual void OnCharacterDead(std::shared_ptr<FakeUserData> /*victim*/, std::shared_ptr<FakeUserData> /*killer*/) {}
    virtual void DoGameRespawn() {}
    // The first point is the player's. Only the overrides call `onDone`.
    virtual Routine DoGameInit(std::vector<Template> dummyPrefabs, std::vector<Vec3> spawnPoints, Action onDone);
    // Rolls the rivals' power-ups and weapons.
    virtual void DoGamePlay(Handle<CharacterControl> main);
    virtual void DoDestroy();
    virtual bool IsWin() = 0;
    virtual bool IsLose() = 0;
    virtual void DoLateUpdate() {}

    void WhenCreated() override;

protected:
    static const Template& PrefabAt(const std::vector<Template>& prefabs, int index);
    static CharacterControl& MakeRival(const Template& prefab, Vec3 position);
    void Announce(CharacterControl& rival, const std::shared_ptr<FakeUserData>& record);
    // From `first` on, neighbours hunt each other; one left over hunts the fighter before it.
    static void PairOff(std::span<const Handle<CharacterControl>> rivals, std::size_t first);

    Handle<CharacterControl> mainPlayer;
};

}  // namespace kb
