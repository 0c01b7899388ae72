/*
 * Keeps the roster of a match and answers from it who is alive, whom to hunt and how everyone
 * ranks. Add enters a fighter in two lists: characters, which is purged of the dead, and
 * OriginCharacters, which keeps them for lookups and ranking. The ranking functions sort the
 * second list, number the records through Rank and pass them to the screens. At game over, with at
 * most one fighter standing, the ranking by kills starts the closing routines, which rely on the
 * numbers just given. Target searches are routines spread over frames that answer through a
 * callback.
 */
#include "fighters/character_manager.h"

#include "data/core_config.h"
#include "data/data_manager.h"
#include "data/user_data.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/per_scene.h"
#include "engine/core/random.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "fighters/lists.h"
#include "match/camera/camera_manager.h"
#include "match/effect_manager.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/hud/rank_ui_manager.h"
#include "screens/result/ui_game_over.h"

namespace kb {
namespace {

// RankList is static, so it does not go away with the manager that filled it.
const ResetWithScene reset(CharacterManager::RankList);

constexpr float kPurgeSeconds = 3;

// A handle whose fighter is gone counts as not alive, so callers need no null check of their own.
bool IsAlive(const Handle<CharacterControl>& fighter) { return fighter && !fighter->IsDead(); }

}  // namespace

// A blank record, so that top1 has something to give before the first ranking.
CharacterManager::CharacterManager() : first(std::make_shared<FakeUserData>()) {}

void CharacterManager::WhenCreated() { instance = this; }

void CharacterManager::AfterFrame() {
    // The frame that passes the limit only adds its time, and the purge follows on the next one.
    // In between, the lists may hold the dead, so readers test with IsAlive.
    if (lateElapsed <= kPurgeSeconds) {
        lateElapsed += Time::Delta();
        return;
    }
    lateElapsed = 0;
    std::erase_if(characters, std::not_fn(IsAlive));
    // A hunter that died or turned to someone else frees its place in the quota. The test for an
    // empty target is needed because, with no main character either, two empty handles could pass
    // for a match.
    std::erase_if(targetOnMain, [](const Handle<CharacterControl>& hunter) {
        return !IsAlive(hunter) || !hunter->aiProgress->ccTarget || hunter->aiProgress->ccTarget != MainCharacter;
    });
}

std::shared_ptr<FakeUserData> CharacterManager::MainUser() {
    return MainCharacter ? MainCharacter->USER_DATA() : nullptr;
}

std::shared_ptr<FakeUserData> CharacterManager::Killer() {
    return MainCharacter ? MainCharacter->lastAttackerData : nullptr;
}

std::shared_ptr<UserUpdateData> CharacterManager::UserUpdateData() { return DataManager::UserUpdateData(); }

// With the player at level 3 and the last attacker at level 5 this gives "user_3_bot_5". A missing
// one leaves its part out.
std::string CharacterManager::Status() {
    std::string status;
    if (const auto user = MainUser()) status += "user_" + std::to_string(user->level);
    if (const auto killer = Killer()) status += "_bot_" + std::to_string(killer->level);
    return status;
}

void CharacterManager::Add(CharacterControl& c) {
    if (c.Playable) {
        MainCharacter = c;
        // The listed hunters were after the previous player's fighter, so the quota starts empty
        // for the new one.
        targetOnMain.clear();
    }
    ListOnce(characters, c);
    // A fighter that is already registered keeps its entry, so adding it twice does no more than
    // list it among the living again.
    if (GetCharacter(c.object)) return;
    std::size_t place = OriginCharacters.size();
    if (!vacatedPlaces.empty()) {
        // A new fighter takes the place vacated last: if the second of three was removed, the next
        // one added becomes second again. The order matters because ties in the rankings fall back
        // on it. The minimum keeps the index within a list that has shrunk further since.
        place = std::min(place, vacatedPlaces.back());
        vacatedPlaces.pop_back();
    }
    OriginCharacters.insert(OriginCharacters.begin() + static_cast<std::ptrdiff_t>(place), {c.object, c});
}

// Only the list of the living is touched; the fighter stays in OriginCharacters and is still
// ranked.
void CharacterManager::Remove(CharacterControl& c) { Unlist(characters, c); }

void CharacterManager::Remove(const FakeUserData& ud) {
    // Everyone returns a copy, so entries can be erased from OriginCharacters during the loop.
    for (const auto& fighter : Everyone()) {
        if (!fighter->USER_DATA()->EqualTo(ud)) continue;
        fighter->object.Destroy();
        const auto entry = std::ranges::find(OriginCharacters, fighter, &Entry::value);
        // The place must be worked out before the erase, which invalidates the iterator.
        vacatedPlaces.push_back(static_cast<std::size_t>(entry - OriginCharacters.begin()));
        OriginCharacters.erase(entry);
    }
}

// This searches the purged list, so a dead fighter is found only until the next purge. The
// overload for a scene object searches everyone registered.
CharacterControl* CharacterManager::GetCharacter(const Animator& animator) const {
    for (const auto& fighter : characters) {
        if (fighter && fighter->SkinnedMeshAnimator.Get() == &animator) return fighter.Get();
    }
    return nullptr;
}

CharacterControl* CharacterManager::GetCharacter(const SceneObject& obj) const {
    for (const Entry& entry : OriginCharacters) {
        if (entry.key.Get() == &obj) return entry.value.Get();
    }
    return nullptr;
}

void CharacterManager::Clear() {
    // Closing routines of the last match must stop first, or they would go on to pose fighters of
    // the next.
    CancelFinish();
    first = std::make_shared<FakeUserData>();
    characters.clear();
    OriginCharacters.clear();
    vacatedPlaces.clear();
    targetOnMain.clear();
    enemyCount = DataManager::CoreConfig()->GetEnemyCount(GameAchievementUIManager::CurrentStageIndex());
    // Quota reads enemyCount, so that has to be set first.
    maxTargetToMain = Quota();
}

// A share of 0.3 of 9 enemies is 2.7, rounded to 3 hunters. The result is at least 1, even with no
// enemies, and otherwise at most enemyCount.
int CharacterManager::Quota() const {
    const int quota =
        RoundToInt(DataManager::CoreConfig()->GetPercentOfTargetOnMain() * static_cast<float>(enemyCount));
    return quota < 1 ? 1 : std::min(quota, enemyCount);
}

Routine CharacterManager::GetRandomCharacter(Handle<CharacterControl> current, Answer onDone) {
    // With a single fighter listed there is nobody to hunt, and the answer comes at once.
    if (characters.size() == 1) {
        onDone(nullptr);
        co_return;
    }
    maxTargetToMain = Quota();
    // A rival still listed as hunting the player is refused here, so on asking again it is sent
    // after somebody else.
    const bool hasRoom = std::ssize(targetOnMain) < maxTargetToMain && !IsListed(targetOnMain, current);
    // Rivals go to the player first until the quota is full. This is the only branch that can
    // answer with the player, since FindLeast passes over playable fighters.
    if (!current->Playable && hasRoom && IsAlive(MainCharacter)) {
        targetOnMain.push_back(current);
        onDone(MainCharacter.Get());
    } else if (GameRandom().Value() < 0.5f) {
        co_await GetWeakestCharacter(current, onDone);
    } else {
        co_await GetClosestCharacter(current, onDone);
    }
}

Routine CharacterManager::GetWeakestCharacter(Handle<CharacterControl> current, Answer onDone) {
    // The measure has no captures, so it converts to the plain function pointer that FindLeast
    // takes.
    const Measure health = [](const CharacterControl&, const CharacterControl& other) { return other.CurrentHp(); };
    return FindLeast(current, health, 99999, std::move(onDone));
}

Routine CharacterManager::GetClosestCharacter(Handle<CharacterControl> current, Answer onDone) {
    const Measure distance = [](const CharacterControl& seeker, const CharacterControl& other) {
        return glm::distance(seeker.transform.Position(), other.transform.Position());
    };
    return FindLeast(current, distance, 999, std::move(onDone));
}

// The limit doubles as the best value so far: distances of 40, 12 and 30 lower it to 40, then 12,
// and 30 loses. The first of equal values wins, and a value at or above the starting limit is
// never chosen. The arguments are taken by value because the routine outlives the call.
Routine CharacterManager::FindLeast(Handle<CharacterControl> current, Measure measure, float limit, Answer onDone) {
    Handle<CharacterControl> best;
    // The list can change between frames.
    for (std::size_t i = 0; current && i < Characters().size(); ++i) {
        const Handle<CharacterControl> other = Characters()[i];
        if (IsAlive(other) && other != current && !other->Playable && !other->IsFallingOut() && !other->isKnockDown) {
            if (const float value = measure(*current, *other); value < limit) {
                limit = value;
                best = other;
            }
        }
        co_await NextFrame();
    }
    // The callback runs even when nothing was found or the seeker vanished midway. As best is a
    // handle, a pick destroyed during the search is answered as null.
    onDone(best.Get());
}

CharacterManager::Fighters CharacterManager::Everyone() const {
    Fighters fighters;
    for (const Entry& entry : OriginCharacters) {
        // Fighters without a record are left out, so the ranking code can use USER_DATA unchecked.
        if (entry.value && entry.value->USER_DATA()) fighters.push_back(entry.value);
    }
    return fighters;
}

// Ranks start at 1. With a take of 5, a player in sixth place gets a row of their own, while one
// in fifth gives null because the list already shows them. An empty list leaves the earlier leader
// in place.
std::shared_ptr<FakeUserData> CharacterManager::Rank(const Fighters& sorted, int take) {
    bool playerPlaced = false;
    RankList.clear();
    for (const auto& fighter : sorted) {
        const auto& record = RankList.emplace_back(fighter->USER_DATA());
        record->rank = static_cast<int>(RankList.size());
        if (fighter->Playable && record->rank <= take) playerPlaced = true;
    }
    if (!RankList.empty()) first = RankList.front();
    return playerPlaced ? nullptr : MainUser();
}

void CharacterManager::GetCharactersOrderByKill(int take) {
    Fighters fighters = instance->Everyone();
    // The sort is stable, so fighters with equal kills keep their order of registration.
    std::ranges::stable_sort(fighters, std::greater(), [](const auto& fighter) { return fighter->USER_DATA()->kill; });
    const auto playerRow = instance->Rank(fighters, take);
    for (const auto& record : RankList) record->score = static_cast<float>(record->kill);

    // With fewer than three fighters the missing places are null.
    const auto place = [](std::size_t index) { return index < RankList.size() ? RankList[index] : nullptr; };
    if (GameStateManager::CurrentState() == GameState::Play) {
        RankUIManager::FillData(place(0), place(1), place(2), playerRow);
    } else if (GameStateManager::CurrentState() == GameState::GameOver) {
        UIGameOver::FillRank(RankList, playerRow);
        // Each further ranking in this state starts the finish again, because GameFinish cancels
        // the one under way.
        if (std::ranges::count_if(Characters(), IsAlive) <= 1) instance->GameFinish();
    }
}

void CharacterManager::GetCharactersOrderByDeadAt(int take) {
    Fighters fighters = instance->Everyone();
    std::ranges::stable_sort(fighters, std::greater(), [](const auto& fighter) {
        // The living come first, then the dead from the latest death to the earliest: a survivor,
        // then a death at 50, then one at 30.
        return std::pair(!fighter->IsDead(), fighter->USER_DATA()->deadAtTime);
    });
    const auto playerRow = instance->Rank(fighters, take);
    const int total = static_cast<int>(fighters.size());
    // The first number is the dead: with 7 of 10 alive it shows 3 and 10.
    RankUIManager::FillKillNumber(total - static_cast<int>(std::ranges::count_if(fighters, IsAlive)), total);

    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::GameOver) UIGameOver::FillRank(RankList, playerRow);
    if ((state == GameState::WaitRespawn || state == GameState::Respawn) && MainUser()) {
        UIGameOver::FillCurrentRank(MainUser());
    }
}

// Goes by the ranks of the last ranking, so one must have run before. On equal ranks the fighter
// listed first is kept.
CharacterControl* CharacterManager::BestLiving() const {
    CharacterControl* best = nullptr;
    for (const auto& fighter : characters) {
        if (!IsAlive(fighter)) continue;
        if (!best || fighter->USER_DATA()->rank < best->USER_DATA()->rank) best = fighter.Get();
    }
    return best;
}

void CharacterManager::CancelFinish() {
    gameFinish.Stop();
    confetti.Stop();
}

void CharacterManager::GameFinish() {
    CancelFinish();
    gameFinish = StartRoutine(DoGameFinish());
    // With nobody left alive the camera stays where it is and no confetti follows, but the finish
    // routine still runs.
    if (CharacterControl* winner = BestLiving()) {
        CameraManager::ChangeTarget(winner);
        confetti = StartRoutine(ThrowConfetti());
    }
}

Routine CharacterManager::ThrowConfetti() {
    co_await Seconds(1);
    // Looked up again, because the winner may have died during the wait.
    const CharacterControl* winner = BestLiving();
    if (!winner) co_return;
    const Vec3 position = winner->transform.Position();
    EffectManager::Instance->SpawConfettiDirectorEfx(position + kRight);
    EffectManager::Instance->SpawConfettiDirectorEfx(position - kRight);
    EffectManager::Instance->SpawConfettiBlastEfx(position + kUp * 3.0f);
}

Routine CharacterManager::DoGameFinish() {
    co_await Seconds(1);
    // A copy, because a purge between two frames would shift the list and skip somebody.
    const Fighters finishers = characters;
    for (const auto& fighter : finishers) {
        // Checked at each turn, since fighters can die or vanish while the earlier ones take their
        // poses, one a frame.
        if (!IsAlive(fighter)) continue;
        fighter->DoFinish(fighter->USER_DATA()->rank < 2);
        co_await EndOfFrame();
    }
}

}  // namespace kb
