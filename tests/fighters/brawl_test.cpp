// Whole eight-fighter matches under each rule set: one in each arena, or as many as KNOCKABOUT_BRAWLS asks for.

#include <cstdlib>
#include <map>
#include <set>

#include "content/weapons/weapons.h"
#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/body/collider_spheres.h"
#include "fighters/body/ragdoll.h"
#include "fighters/weapons/interactable_object.h"
#include "match/input_manager.h"
#include "match/match_fixture.h"
#include "match/props/break_manager.h"

namespace kb {
namespace {

// The parameter is the name of a rule set. A match is driven frame by frame: the player is
// steered, the scene advances, and then the fighters and props are watched. What was seen adds up
// over the matches of one rule set.
class Brawl : public MatchTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { GoHome(GetParam()); }

    void StartBrawl(int seed) {
        // Seeded before anything is set up, so the draws made while building the match follow the
        // seed. The seed also picks the theme: with 4 themes, seeds 1 to 4 take entries 1, 2, 3
        // and 0.
        SeedRandom(seed);
        GameAchievementUIManager::SetCurrentStageIndex(13);
        DataManager::UserUpdateData()->level = 8;
        const auto& themes = DataManager::ThemeDatas()->list;
        DataManager::ThemeDatas()->SetChanged(themes[seed % themes.size()]);
        GameStateManager::Idle();
        RunFrames();
        ASSERT_NO_FATAL_FAILURE(SetUpMatch());
        ASSERT_EQ(CharacterManager::Characters().size(), 8u);
    }

    void SpendBuffs(int frame) {
        // Health and shield are read before the buffs are spent, because the sights below compare
        // before with after. A heal at full health raises nothing and is not counted, so that
        // sight may have to wait for a later match.
        const float health = Player().CurrentHp();
        const bool wasShielded = Player().isShield;
        if (frame == 120) GameCoreManager::BuffDamage();
        if (frame == 300) GameCoreManager::WeaponEquipe(WeaponTemplate("mallet"));
        if (frame == 600) GameCoreManager::BuffHeal();
        if (frame == 900) GameCoreManager::BuffShield();
        seen["DamageBuff"] += frame == 120 && Player().Damage() >= 2 * Player().template_->BaseDamage;
        seen["WeaponBuff"] += frame == 300 && Player().HeldWeapon();
        seen["HealthBuff"] += Player().CurrentHp() > health;
        seen["ShieldBuff"] += Player().isShield && !wasShielded;
    }

    void WatchTheFloor() {
        for (const auto& item : Arena().currentItems) {
            if (item && item->interacted) Note("HealthItem", item->object);
        }
        for (BreakManager* breaker : scene->FindAll<BreakManager>()) {
            if (breaker->breakObjs.at(0)->isBreaking) Note("Shatter", breaker->object);
        }
    }

    // Counts an object the first time it is noted under any name. The floor is sampled again and
    // again, and a prop that stays broken would otherwise add to the count at each look.
    void Note(const char* what, SceneObject& subject) { seen[what] += noted.insert(subject).second; }

    // Walks at the nearest rival, taps, and spends one buff of each kind. Revives under the kill-count rules only.
    void PlayThePlayer(int frame) {
        CharacterControl& player = Player();
        // The parameter is a plain char pointer, so it is compared with a std::string. Two
        // pointers would be compared by address.
        if (State() == WaitRespawn && GetParam() == std::string("KillToWin")) {
            GameStateManager::Respawn();
        }
        if (player.IsDead()) return;
        SpendBuffs(frame);
        // A starting offset of 100 on each axis has a squared length of 30000, farther than a
        // rival in the ring. If no fair rival replaces it, its y is still 100, and the speed below
        // becomes 0. This relies on GroundOffsetTo returning a y of 0.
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
        // The clock restarts on a new state or after moving more than 0.5 from the recorded place,
        // not from the last frame. A fighter creeping 0.1 a second therefore gets past the limit
        // after about 5 seconds, well within the 10 allowed.
        if (state != last.state || glm::distance(last.position, fighter.transform.Position()) > 0.5f) {
            last = {state, fighter.transform.Position(), Time::Now()};
        }
        // The player is exempt, as it stands still when there is no fair rival to walk to.
        if (fighter.Playable) return;
        ASSERT_LT(Time::Now() - last.since, 10)
            << "stuck in " << state << " at " << last.position.x << ", " << last.position.z
            << ", heading for a target of type " << static_cast<int>(fighter.aiProgress->AITargetType) << " behind "
            << fighter.COLLISION_DATA()->FrontObjs.size() << " fighters";
    }

    static void WatchTheDead(const CharacterControl& fighter) {
        for (const Joint* joint : fighter.object.GetAllInChildren<Joint>())
            ASSERT_LT(joint->Gap(), 0.15f) << joint->Name();
        const Vec3 hips = fighter.RAGDOLL_DATA()->BodyParts.front()->transform.Position();
        ASSERT_FALSE(std::isnan(hips.x + hips.y + hips.z));
        // Hips just below floor level are wrong near the centre, where there is floor above them.
        // At (1, -0.2, 1) the distance is about 1.4 and the check fails; at (9, -0.2, 0) the body
        // is outside the radius of 4 and passes.
        const bool underTheMiddle = std::hypot(hips.x, hips.z) < 4 && hips.y < 0 && hips.y > -0.5f;
        ASSERT_FALSE(underTheMiddle) << "sank through the floor";
    }

    static bool IsDecided() {
        const GameState state = State();
        const auto standing =
            std::ranges::count_if(CharacterManager::Characters(), [](const auto& c) { return !c->IsDead(); });
        // Under TheOne the player is not revived, so the match may not reach either end state.
        // Counting the living settles it, and a count of 0 covers the last two falling in the same
        // frame.
        const bool lastOneStanding = GetParam() == std::string("TheOne") && standing <= 1;
        return state == WaitComplete || state == WaitGameOver || lastOneStanding;
    }

    void FightItOut(int seed) {
        ASSERT_NO_FATAL_FAILURE(StartBrawl(seed));
        sightings.clear();
        for (int frame = 0; !IsDecided(); ++frame) {
            // 18000 frames are five minutes at 60 frames a second.
            ASSERT_LT(frame, 300 * 60) << "the match does not end";
            PlayThePlayer(frame);
            RunFrames();
            if (frame % 4 == 0) WatchTheFloor();
            for (const auto& [object, fighter] : CharacterManager::instance->OriginCharacters) {
                ASSERT_FALSE(std::isnan(SqrLength(fighter->transform.Position())));
                // Erasing succeeds just for a fighter that was seen alive, so a death is counted
                // once, on the first frame it shows. A revived fighter gets a new sighting and can
                // be counted again.
                if (fighter->IsDead() && sightings.erase(fighter))
                    ++seen[fighter->transform.Position().y < -0.5f ? "RingOut" : "Knockout"];
                if (!fighter->IsDead()) {
                    // An ASSERT returns from its own function alone, so the wrapper is needed to
                    // stop the match as well.
                    ASSERT_NO_FATAL_FAILURE(WatchTheLiving(*fighter));
                } else if (frame % 4 == 0) {
                    ASSERT_NO_FATAL_FAILURE(WatchTheDead(*fighter));
                }
            }
        }
    }

    std::string Unseen() {
        std::string missing;
        for (const std::string sight :
             {"Jab", "Cross", "Kick", "SuperPunch", "Knockback", "GetUp", "Pickup", "SwingA", "Throw", "Shatter",
              "HealthItem", "DamageBuff", "WeaponBuff", "HealthBuff", "ShieldBuff", "PowerUp", "RingOut", "Knockout"}) {
            // Looking a sight up adds it to the map with 0, so missing ones are also among the
            // recorded properties.
            if (seen[sight] == 0) missing += sight + " ";
        }
        return missing;
    }

    struct Sighting {
        // Borrows the state's name without copying it, so a sighting must not outlive the graph it
        // came from. FightItOut clears the sightings for each match.
        std::string_view state;
        Vec3 position;
        float since = 0;
    };
    std::map<Handle<CharacterControl>, Sighting> sightings;
    std::map<std::string, int> seen;
    std::set<Handle<SceneObject>> noted;
};

TEST_P(Brawl, IsFoughtOutWithNobodyStuckOrTorn) {
    // The number of matches falls back to the number of themes, and that many seeds in a row visit
    // each theme once. Missing sights extend a short run up to seed 40, while a larger number
    // asked for is played in full.
    const char* asked = std::getenv("KNOCKABOUT_BRAWLS");
    const int matches = ParseInt(asked ? asked : "").value_or(DataManager::ThemeDatas()->list.size());
    // The rarer sights are given a few more matches to turn up in.
    for (int seed = 1; seed <= matches || (!Unseen().empty() && seed <= 40); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ASSERT_NO_FATAL_FAILURE(FightItOut(seed));
    }
    EXPECT_EQ(Unseen(), "");
    for (const auto& [state, count] : seen) RecordProperty(state, count);
}

INSTANTIATE_TEST_SUITE_P(RuleSets, Brawl, testing::Values("TheOne", "KillToWin"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace kb
