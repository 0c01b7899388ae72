/*
 * Builds the small arena that the fighter tests play in, and puts fighters and weapons into it.
 * The constructor opens the arena; Player, Dummy and Rival all go through Enter, which makes a
 * fighter from the next template, registers its record and sets its numbers. The waiting helpers
 * step frames until the animator's current state, as read by StateOf, has the wanted name. The
 * count of entered fighters links these parts: it numbers the records, picks the template and
 * starts again at zero when the arena is opened.
 */
#include "fighters/fight_fixture.h"

#include "content/data_scene.h"
#include "content/fighter/fighter.h"
#include "content/match/effects.h"
#include "content/weapons/weapons.h"
#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "fighters/ai/ai_controller.h"
#include "foundation/layers.h"
#include "match/arena/environment_manager.h"
#include "match/arena/zones.h"
#include "match/effect_manager.h"
#include "match/game_core_manager.h"

namespace kb {
namespace {

// The box is 2 high with its centre at top - 1, so its upper face lies at `top`: 0 gives a slab
// from -2 to 0, and -1 one from -3 to -1.
BoxCollider& AddSlab(const char* name, int layer, float width, float top) {
    SceneObject& slab = SceneObject::Create(name);
    slab.SetLayer(layer);
    return slab.Add<BoxCollider>(Vec3{width, 2, width}, kUp * (top - 1));
}

}  // namespace

FightTest::FightTest() { OpenArena(); }

void FightTest::OpenArena() {
    entered = 0;
    scene->Build([] {
        BuildData().data.loadOnStart = true;
        Layers::ApplyMeetingRules();
        BuildFighterManagers();
        AuthorEffects(SceneObject::Create("Effects").Add<EffectManager>());
        AddSlab("Floor", Layers::Ground, 16, 0);
        BoxCollider& hole = AddSlab("Hole", Layers::Zone, 60, -1);
        hole.SetTrigger(true);
        hole.object.Add<TrapHole>();
    });
    bool loaded = false;
    // The handler writes to a local variable, so it must be unsubscribed before this method
    // returns. The scene pointer is the key for that.
    DataManager::OnLoaded.Subscribe(scene.get(), [&loaded](auto) { loaded = true; });
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
    DataManager::OnLoaded.Unsubscribe(scene.get());
    // These two come after the load, so that they build no player and no ground of their own.
    Spawn<EnvironmentManager>();
    Spawn<GameCoreManager>();
    RunFrames();
    GameStateManager::Play();
}

CharacterControl& FightTest::Enter(bool playable, Vec3 position, Vec3 facing, std::shared_ptr<FakeUserData> record) {
    if (!record) {
        record = std::make_shared<FakeUserData>();
        record->name = "Fighter " + std::to_string(entered);
        record->index = entered;
        record->isUser = playable;
    }
    // The count goes up after the record has used it, so record and template agree. With three
    // templates, fighters 0 to 3 get templates 0, 1, 2 and 0. A record passed in keeps its own
    // name and index but still uses up a number.
    auto& fighter = *RivalTemplates()
                         .at(entered++ % RivalTemplates().size())
                         .Make(position, LookRotation(facing))
                         .Get<CharacterControl>();
    fighter.Playable = playable;
    fighter.RegisterCharacter(record);
    fighter.template_->CurrentHp = fighter.template_->BaseHp = 100;
    fighter.template_->BaseDamage = 10;
    fighter.aiProgress->rateToFindItem = -1;
    return fighter;
}

CharacterControl& FightTest::Player(Vec3 position, Vec3 facing) {
    CharacterControl& fighter = Enter(true, position, facing, nullptr);
    fighter.autoAttack = false;
    RunFrames(5);
    return fighter;
}

CharacterControl& FightTest::Dummy(Vec3 position, Vec3 facing) {
    CharacterControl& fighter = Enter(false, position, facing, nullptr);
    fighter.autoAttack = false;
    fighter.aiController->object.SetActive(false);
    RunFrames(5);
    return fighter;
}

CharacterControl& FightTest::Rival(Vec3 position, std::shared_ptr<FakeUserData> record) {
    // Faces the middle of the arena: from {4, 0, 3} it looks along {-4, 0, -3}. No frame is run
    // here, so a test can still change the rival before it first acts.
    return Enter(false, position, -position, std::move(record));
}

Weapon& FightTest::Lay(const std::string& weaponId, Vec3 position) {
    return *EnvironmentManager::Instance->SpawnMelee(WeaponTemplate(weaponId), position + kUp * 0.2f).Get<Weapon>();
}

Weapon& FightTest::Arm(CharacterControl& fighter, const std::string& weaponId) {
    Weapon& weapon = Lay(weaponId, fighter.transform.Position());
    EXPECT_TRUE(RunUntilIn(fighter, weapon.weaponType == WeaponType::Melee ? "StandMelee" : "StandThrow"));
    return weapon;
}

std::string FightTest::StateOf(const CharacterControl& fighter) {
    return std::string(fighter.SkinnedMeshAnimator->CurrentState().name);
}

bool FightTest::RunUntilIn(const CharacterControl& fighter, const std::string& state, float seconds) {
    return RunUntil([&] { return StateOf(fighter) == state; }, seconds);
}

// The present state is not listed, and a state that is come back to is listed again: Stand, Run,
// Stand gives Run and Stand. If time runs out, the states seen so far are returned and no failure
// is raised.
std::vector<std::string> FightTest::StatesUntil(const CharacterControl& fighter, const std::string& last,
                                                const Action& eachFrame) {
    std::vector<std::string> states;
    std::string previous = StateOf(fighter);
    RunUntil([&] {
        CallIfSet(eachFrame);
        if (StateOf(fighter) != previous) states.push_back(previous = StateOf(fighter));
        return !states.empty() && states.back() == last;
    });
    return states;
}

void FightTest::Strike(CharacterControl& fighter) {
    // The prefix also matches StandMelee and StandThrow, so this serves armed fighters too.
    const auto standing = [&] { return StateOf(fighter).starts_with("Stand"); };
    fighter.Attack = true;
    // The fighter has to leave its stance first; otherwise the next wait would end at once, before
    // the attack had begun.
    EXPECT_TRUE(RunUntil([&] { return !standing(); }, 1));
    EXPECT_TRUE(RunUntil(standing));
    RunFrames(2);
}

}  // namespace kb
