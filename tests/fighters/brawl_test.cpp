// Whole eight-fighter matches under each rule set: one in each arena, or as many as KNOCKABOUT_BRAWLS asks for.

#include <cstdlib>
#include <map>

#include "content/catalog_art.h"
#include "content/match/match.h"
#include "content/weapons/weapons.h"
#include "data/data_manager.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/platform/settings.h"
#include "fighters/body/ragdoll.h"
#include "fighters/fight_fixture.h"
#include "match/game_core_manager.h"
#include "match/input_manager.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {
namespace {

class Brawl : public SceneTest, public testing::WithParamInterface<const char*> {
protected:
    Brawl() {
        Settings::Set("ruleSet", GetParam());
        scene->Build([] {
            BuildData(GameCatalogArt());
            BuildMatch();
        });
        RunFrames();
        const RoutineHandle load = DataManager::instance->StartRoutine(DataManager::DoLoad());
        RunUntil([&] { return !load.IsRunning(); });
        DataManager::CharacterDatas()->SetChanged(DataManager::CurrentCharacter());
    }

    void StartMatch(int seed) {
        SeedRandom(seed);
        GameAchievementUIManager::SetCurrentStageIndex(13);
        DataManager::UserUpdateData()->level = 8;
        const auto& themes = DataManager::ThemeDatas()->list;
        DataManager::ThemeDatas()->SetChanged(themes[seed % themes.size()]);
        GameStateManager::Idle();
        RunFrames();
        GameStateManager::LoadGame();
        GameStateManager::Init();
        ASSERT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Play; }));
        ASSERT_EQ(CharacterManager::Characters().size(), 8u);
    }

    // Walks at the nearest rival, taps, and spends one buff of each kind. Revives under the kill-count rules only.
    void PlayThePlayer(int frame) {
        CharacterControl& player = *GameCoreManager::MainPlayer();
        if (GameStateManager::CurrentState() == GameState::WaitRespawn && GetParam() == std::string("KillToWin")) {
            GameStateManager::Respawn();
        }
        if (player.IsDead()) return;
        if (frame == 300) GameCoreManager::BuffDamage();
        if (frame == 600) GameCoreManager::WeaponEquipe(WeaponTemplate("mallet"));
        if (frame == 900) GameCoreManager::BuffShield();
        if (frame == 1200) GameCoreManager::BuffHeal();
        Vec3 nearest{100};
        for (const auto& rival : CharacterManager::Characters()) {
            const Vec3 offset = player.GroundOffsetTo(rival->transform.Position());
            const bool fair = !rival->Playable && !rival->IsDead() && !rival->isKnockDown;
            if (fair && SqrLength(offset) < SqrLength(nearest)) nearest = offset;
        }
        const bool inReach = glm::length(nearest) < player.AttackRange;
        player.Director = Normalized(nearest);
        player.Speed = inReach || nearest.y != 0 ? 0 : 1;
        if (inReach && frame % 12 == 0) InputManager::OnTapHandle.Raise();
    }

    void WatchTheLiving(CharacterControl& fighter) {
        Sighting& last = sightings[fighter];
        const std::string_view state = fighter.SkinnedMeshAnimator->CurrentState().name;
        if (state != last.state) ++seen[std::string(state)];
        if (state != last.state || glm::distance(last.position, fighter.transform.Position()) > 0.5f) {
            last = {state, fighter.transform.Position(), Time::Now()};
        }
        if (fighter.Playable) return;
        ASSERT_LT(Time::Now() - last.since, 10)
            << "stuck in " << state << " at " << last.position.x << ", " << last.position.z
            << ", heading for a target of type " << static_cast<int>(fighter.aiProgress->AITargetType);
    }

    static void WatchTheDead(const CharacterControl& fighter) {
        for (const Joint* joint : fighter.object.GetAllInChildren<Joint>())
            ASSERT_LT(joint->Gap(), 0.15f) << joint->Name();
        const Vec3 hips = fighter.RAGDOLL_DATA()->BodyParts.front()->transform.Position();
        ASSERT_FALSE(std::isnan(hips.x + hips.y + hips.z));
        const bool underTheMiddle = std::hypot(hips.x, hips.z) < 4 && hips.y < 0 && hips.y > -0.5f;
        ASSERT_FALSE(underTheMiddle) << "sank through the floor";
    }

    static bool IsDecided() {
        const GameState state = GameStateManager::CurrentState();
        const auto standing =
            std::ranges::count_if(CharacterManager::Characters(), [](const auto& c) { return !c->IsDead(); });
        const bool lastOneStanding = GetParam() == std::string("TheOne") && standing <= 1;
        return state == GameState::WaitComplete || state == GameState::WaitGameOver || lastOneStanding;
    }

    struct Sighting {
        std::string_view state;
        Vec3 position;
        float since = 0;
    };
    std::map<Handle<CharacterControl>, Sighting> sightings;
    std::map<std::string, int> seen;
};

TEST_P(Brawl, IsFoughtOutWithNobodyStuckOrTorn) {
    const char* asked = std::getenv("KNOCKABOUT_BRAWLS");
    const int matches = ParseInt(asked ? asked : "").value_or(DataManager::ThemeDatas()->list.size());
    const auto fight = [&](int seed) {
        ASSERT_NO_FATAL_FAILURE(StartMatch(seed));
        sightings.clear();
        for (int frame = 0; !IsDecided(); ++frame) {
            ASSERT_LT(frame, 300 * 60) << "the match does not end";
            PlayThePlayer(frame);
            RunFrames();
            for (const auto& [object, fighter] : CharacterManager::instance->OriginCharacters) {
                ASSERT_FALSE(std::isnan(SqrLength(fighter->transform.Position())));
                if (fighter->IsDead() && sightings.erase(fighter))
                    ++seen[fighter->transform.Position().y < -0.5f ? "RingOut" : "Knockout"];
                if (!fighter->IsDead()) {
                    ASSERT_NO_FATAL_FAILURE(WatchTheLiving(*fighter));
                } else if (frame % 4 == 0) {
                    ASSERT_NO_FATAL_FAILURE(WatchTheDead(*fighter));
                }
            }
        }
    };
    for (int seed = 1; seed <= matches; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        fight(seed);
    }
    for (const char* move : {"Jab", "Cross", "Kick", "SuperPunch", "Knockback", "GetUp", "Pickup", "SwingA", "Throw",
                             "PowerUp", "RingOut", "Knockout"}) {
        EXPECT_GT(seen[move], 0) << move;
    }
    for (const auto& [state, count] : seen) RecordProperty(state, count);
}

INSTANTIATE_TEST_SUITE_P(RuleSets, Brawl, testing::Values("TheOne", "KillToWin"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace kb
