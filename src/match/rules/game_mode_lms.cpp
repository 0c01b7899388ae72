/*
 * Sets up and judges a match that lasts until one fighter is left. DoGameInit gives each spawn
 * point but the first a rival, whose strength follows from the player's win rate and who may wear
 * a playable character's outfit. DoGamePlay sends the first rivals after the player and pairs off
 * the others. The verdict is read from CharacterManager's roster alone.
 */
#include "match/rules/game_mode_lms.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "match/rivals/fake_user_data.h"
#include "match/rivals/fake_user_data_manager.h"

namespace kb {
namespace {

using Outfits = std::vector<std::shared_ptr<CharacterData>>;

// Up to three of the characters on offer at this stage, and never the player's own.
Outfits OutfitCandidates() {
    const auto catalog = DataManager::CharacterDatas();
    const int step = DataManager::GameConfig()->characterUnlockStep;
    const int stage = DataManager::CurrentStage()->index;
    Outfits outfits = catalog->list;
    // With a step of 5 at stage 12, index 2 stays (10) and index 3 goes (15). The product is taken
    // in 64 bits so that it cannot overflow. The list is a copy, so the catalog keeps its entries.
    std::erase_if(outfits,
                  [&](const auto& item) { return !item->isPublish || std::int64_t{item->index} * step > stage; });
    GameRandom().Shuffle(outfits);
    if (outfits.size() > 3) outfits.resize(3);
    // Done after the cut to three, so two are left if the player's own was among them.
    std::erase_if(outfits, [worn = catalog->Current()](const auto& item) { return item->id == worn->id; });
    return outfits;
}

// Takes the outfit out of the list, so no two rivals wear the same one.
std::shared_ptr<CharacterData> TakeAny(Outfits& outfits) {
    if (outfits.empty()) return nullptr;
    auto outfit = GameRandom().Pick(outfits);
    std::erase(outfits, outfit);
    return outfit;
}

// One of each strength that the player's win rate has earned, strongest first; the rest are weak.
std::vector<AILevel> Strengths(std::size_t rivals) {
    const auto config = DataManager::CoreConfig();
    std::vector<AILevel> levels;
    for (const AILevel level : {AILevel::Boss, AILevel::High, AILevel::Mid}) {
        if (config->GetWinRate() >= config->GetAIAppearRate(level)) levels.push_back(level);
    }
    // Cuts as well as fills: if all three strengths are earned, two rivals are Boss and High,
    // while five are Boss, High, Mid, Low and Low.
    levels.resize(rivals, AILevel::Low);
    return levels;
}

}  // namespace

Routine GameModeLMS::DoGameInit(std::vector<Template> dummyPrefabs, std::vector<Vec3> spawnPoints, Action onDone) {
    co_await GameMode::DoGameInit(dummyPrefabs, spawnPoints, nullptr);
    if (spawnPoints.empty()) throw std::runtime_error("Spawn points is empty");

    const int take = static_cast<int>(spawnPoints.size());
    const auto records = FakeUserDataManager::GetFakeUserData(take);
    Outfits candidates = OutfitCandidates();
    // Rounded down, with the player's point counted in: 0.3 of 8 points allows 2 outfits.
    int allowance = static_cast<int>(std::floor(outfitRate * static_cast<float>(take)));
    // The check for empty points above must come first, since 0 - 1 would wrap to a huge size.
    const auto strengths = Strengths(spawnPoints.size() - 1);

    for (std::size_t i = 0; i < strengths.size(); ++i) {
        const bool isBoss = strengths[i] == AILevel::Boss;
        // The boss stands first in strengths, so it picks first, and its outfit is not charged to
        // the allowance. When no outfit is left, the rival falls back to a dummy prefab.
        const auto outfit = isBoss || allowance > 0 ? TakeAny(candidates) : nullptr;
        if (outfit && !isBoss) --allowance;

        const Vec3 point = spawnPoints[i + 1];
        CharacterControl& rival =
            MakeRival(outfit ? outfit->gameObject : PrefabAt(dummyPrefabs, static_cast<int>(i)), point);
        // Turns the rival level towards the world origin: from (3, 1, 4) it faces (-3, 0, -4).
        rival.transform.SetForward({-point.x, 0, -point.z});
        const auto& record = records[i + 1];
        record->aiLevel = strengths[i];
        record->index = static_cast<int>(i + 1);
        rival.RegisterCharacter(record);
        if (outfit) rival.SetupAnimation(*outfit);
        Announce(rival, record);
        co_await Seconds(GameRandom().Range(0.05f, 0.5f));
    }
    co_await Seconds(1);
    CallIfSet(onDone);
}

void GameModeLMS::DoGamePlay(Handle<CharacterControl> main) {
    mainPlayer = main;
    EraseEmpty(dummies);
    if (dummies.empty()) return;
    const int count = static_cast<int>(dummies.size());
    // A lone rival hunts the player whatever the limit says. Otherwise the clamp keeps the split
    // below inside the list. Rivals were listed strongest first, so the strongest become the
    // hunters.
    const int hunters = count == 1 ? 1 : std::clamp(CharacterManager::MaxTargetOnMain(), 0, count);
    GameMode::DoGamePlay(main);
    for (const auto& hunter : std::span(dummies).first(static_cast<std::size_t>(hunters))) {
        hunter->aiProgress->ChangeTarget(mainPlayer);
    }
    std::vector others(dummies.begin() + hunters, dummies.end());
    GameRandom().Shuffle(others);
    PairOff(others, 0);
}

// An exception while the roster is read is logged and counts as no, so it does not end the match.
// `question` only labels the log line.
bool GameModeLMS::LastFighterIs(bool playable, const char* question) const {
    if (ignoreGameOver) return false;
    try {
        const auto& roster = CharacterManager::Characters();
        return roster.size() == 1 && roster[0] && roster[0]->Playable == playable;
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{}: {} at {}", question, failure.what(), Name()));
        return false;
    }
}

}  // namespace kb
