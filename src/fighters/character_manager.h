#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class Animator;
class CharacterControl;
struct FakeUserData;
class UserUpdateData;

// The roster of a match: who is in it, whom a rival should hunt, how everyone ranks, and the closing poses.
class CharacterManager : public Component {
public:
    using Fighters = std::vector<Handle<CharacterControl>>;
    // Given null when there is nobody.
    using Answer = std::function<void(CharacterControl*)>;
    struct Entry {
        Handle<SceneObject> key;
        Handle<CharacterControl> value;
    };

    static inline Handle<CharacterManager> instance;
    static inline Handle<CharacterControl> MainCharacter;
    static inline std::vector<std::shared_ptr<FakeUserData>> RankList;

    // The dead stay listed until the next purge, up to three seconds.
    Fighters characters;
    // Everyone in the match, dead or alive, in order of registration. A fighter made anew keeps its place.
    std::vector<Entry> OriginCharacters;
    Fighters targetOnMain;
    int maxTargetToMain = 2;
    int enemyCount = 0;

    CharacterManager();

    static int MaxTargetOnMain() { return instance->maxTargetToMain; }
    static Fighters& Characters() { return instance->characters; }
    static Fighters& TargetOnMain() { return instance->targetOnMain; }
    static std::shared_ptr<FakeUserData> MainUser();
    static std::shared_ptr<FakeUserData> Killer();
    static std::shared_ptr<kb::UserUpdateData> UserUpdateData();
    static std::string Status();
    static void GetCharactersOrderByKill(int take);
    static void GetCharactersOrderByDeadAt(int take);

    std::shared_ptr<FakeUserData> top1() const { return first; }
    void SetTop1(std::shared_ptr<FakeUserData> value) { first = std::move(value); }

    void Add(CharacterControl& c);
    void Remove(CharacterControl& c);
    // Destroys the fighter of that identity.
    void Remove(const FakeUserData& ud);
    CharacterControl* GetCharacter(const Animator& animator) const;
    CharacterControl* GetCharacter(const SceneObject& obj) const;
    void Clear();

    // Searches that look at one fighter a frame. Run them on the seeker.
    Routine GetRandomCharacter(Handle<CharacterControl> current, Answer onDone);
    Routine GetWeakestCharacter(Handle<CharacterControl> current, Answer onDone);
    Routine GetClosestCharacter(Handle<CharacterControl> current, Answer onDone);

    void GameFinish();
    // Drops the poses and the confetti that are still to come.
    void CancelFinish();
    Routine DoGameFinish();

    void WhenCreated() override;
    void AfterFrame() override;

private:
    using Measure = float (*)(const CharacterControl& seeker, const CharacterControl& candidate);

    static Routine FindLeast(Handle<CharacterControl> current, Measure measure, float limit, Answer onDone);
    Fighters Everyone() const;
    // Numbers the records, and returns the player's if it is not among the first `take`.
    std::shared_ptr<FakeUserData> Rank(const Fighters& sorted, int take);
    int Quota() const;
    CharacterControl* BestLiving() const;
    Routine ThrowConfetti();

    std::shared_ptr<FakeUserData> first;
    std::vector<std::size_t> vacatedPlaces;
    float lateElapsed = 0;
    RoutineHandle gameFinish, confetti;
};

}  // namespace kb
