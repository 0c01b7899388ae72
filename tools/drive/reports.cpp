/*
 * Turns the live scene, a set of frame timings or a match tally into one JSON line apiece.
 * DumpLine reads the game's global state anew at each call: Describe makes an object of each
 * fighter, weapon or pickup, DescribeAll gathers those of one type, and Line writes the whole out.
 * Nothing is kept between calls. Scripts look values up in the dump by path, so a changed field
 * name or order of a list also changes what their paths find.
 */
#include "drive/reports.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "fighters/character_control.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "match/arena/environment_manager.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {
namespace {

using Json = nlohmann::ordered_json;

// No indent keeps the output on a single line, and line breaks inside strings are escaped. The
// replace handler puts a substitute for bytes that are not valid UTF-8, where the default would
// throw.
std::string Line(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }
// Rounds to three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0004 becomes
// -0.4, rounds to -0 and would otherwise print as -0.0.
double Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }
Json Rounded(Vec3 at) { return {Rounded(at.x), Rounded(at.y), Rounded(at.z)}; }
// What a copy's template is called: a weapon's id, or a pickup's kind.
std::string TemplateName(const Component& made) { return Replace(made.Name(), " (copy)", ""); }

// A fighter without a user record goes by its object's name, with no kills and no flag, and one
// without a template shows zero for hp, maxHp and damage. Empty hands give a null weapon, so the
// key is there for each fighter.
Json Describe(const CharacterControl& fighter) {
    const auto record = fighter.USER_DATA();
    const Weapon* weapon = fighter.HeldWeapon();
    return {{"name", record ? record->name : fighter.Name()},
            {"player", fighter.Playable},
            {"hp", Rounded(fighter.template_ ? fighter.template_->CurrentHp : 0)},
            {"maxHp", Rounded(fighter.template_ ? fighter.template_->BaseHp : 0)},
            {"position", Rounded(fighter.transform.Position())},
            {"kills", record ? record->kill : 0},
            {"weapon", weapon ? Json(TemplateName(*weapon)) : Json()},
            {"animState", fighter.SkinnedMeshAnimator->CurrentState().name},
            {"dead", fighter.IsDead()},
            {"shield", fighter.isShield},
            {"model", TemplateName(fighter)},
            {"flag", record && record->avatar ? record->avatar->name : ""},
            {"damage", Rounded(fighter.template_ ? fighter.Damage() : 0)},
            {"yaw", Rounded(fighter.transform.LocalEuler().y)}};
}

// The states that a weapon goes through, and one for a weapon bought for a fighter who has yet to take it.
const char* StateOf(const Weapon& weapon) {
    // The first test that holds names the state, so their order matters: a weapon under
    // destruction that still has an owner is destroying, not held.
    if (weapon.IsDestroying) return "destroying";
    if (weapon.Owner) return "held";
    if (weapon.IsThrown) return "flying";
    if (weapon.IsFree()) return "free";
    if (weapon.IsReserved()) return "reserved";
    // Dropping, or fallen below the floor, whence the out-of-arena rule takes it.
    return weapon.IsPickable ? "lost" : "dropping";
}

Json Describe(const Weapon& weapon) {
    return {
        {"id", TemplateName(weapon)}, {"position", Rounded(weapon.transform.Position())}, {"state", StateOf(weapon)}};
}

Json Describe(const InteractableObject& pickup) {
    Json described{{"id", TemplateName(pickup)},
                   {"position", Rounded(pickup.transform.Position())},
                   {"state", pickup.interacted ? "used" : "armed"}};
    // Only this kind of pickup gets the key. On the others a path that ends in it finds nothing,
    // rather than an empty value.
    if (const auto* crate = dynamic_cast<const ItemWeaponObject*>(&pickup)) described["weapon"] = crate->weapon.Name();
    return described;
}

// In the order they were made, which a weapon keeps from the floor to the hand and into flight.
template <class T>
Json DescribeAll() {
    auto found = Scene::Current().FindAll<T>();
    std::ranges::sort(found, {}, [](const T* each) { return each->object.Life().Serial(); });
    // Made an array at once, for a default Json would stay null and print so when the scene has
    // none.
    Json all = Json::array();
    for (const T* each : found) all.push_back(Describe(*each));
    return all;
}

std::string IdOf(const std::shared_ptr<ItemData>& item) { return item ? item->id : ""; }

std::int64_t BuffsInHand(UserUpdateData& progress) {
    return std::int64_t{progress.buffHealthCount()} + progress.buffDamageCount() + progress.buffWeaponCount() +
           progress.buffShieldCount();
}

// The value for max is exact, while the other two are usually estimated from the spread's bins.
Json Percentiles(const Stage::Spread& samples) {
    return {{"p50", Rounded(samples.At(0.5))}, {"p99", Rounded(samples.At(0.99))}, {"max", Rounded(samples.At(1))}};
}

}  // namespace

std::string DumpLine() {
    Json texts = Json::array(), controls = Json::array(), fighters = Json::array();
    for (const auto& text : Inspect::Texts()) texts.push_back(text.text);
    for (const auto& control : Inspect::Controls()) controls.push_back(control.name);
    // The player first, also once a revival has made them anew.
    auto found = Scene::Current().FindAll<CharacterControl>();
    // Being stable, the partition leaves the others in the order they were found. A script can
    // thus read the player's health at fighters/0/hp while the scene has a player.
    std::stable_partition(found.begin(), found.end(),
                          [](const CharacterControl* fighter) { return fighter->Playable; });
    for (const auto* fighter : found) fighters.push_back(Describe(*fighter));
    // Each of these three may be null, and the fields drawn from it then fall back to 0 or an
    // empty string.
    const auto user = DataManager::UserData();
    const auto progress = DataManager::UserUpdateData();
    const auto* arena = Scene::Current().Find<EnvironmentManager>();
    return Line({{"state", ToText(GameStateManager::CurrentState())},
                 {"stage", GameAchievementUIManager::CurrentStageIndex()},
                 {"coins", user ? user->totalCoin() : 0},
                 {"level", progress ? progress->level : 0},
                 {"timeScale", Rounded(Time::Scale())},
                 {"objects", Scene::Current().ObjectCount()},
                 {"texts", texts},
                 {"controls", controls},
                 {"character", IdOf(DataManager::CurrentCharacter())},
                 {"theme", IdOf(DataManager::CurrentTheme())},
                 {"arena", arena ? IdOf(arena->currentThemeData) : ""},
                 {"buffs", progress ? BuffsInHand(*progress) : 0},
                 {"fighters", fighters},
                 {"weapons", DescribeAll<Weapon>()},
                 {"pickups", DescribeAll<InteractableObject>()}});
}

std::string StatsLine(const Stage::Timings& timings) {
    const double residentMiB = Device::ResidentMemoryMiB(), peakMiB = Device::PeakMemoryMiB();
    return Line({{"frames", timings.frames},
                 {"logicMs", Percentiles(timings.logicMs)},
                 {"drawMs", Percentiles(timings.drawMs)},
                 {"frameMs", Percentiles(timings.frameMs)},
                 {"drawCalls", Graphics::DrawCalls()},
                 {"triangles", Graphics::TrianglesDrawn()},
                 {"rssMiB", Rounded(residentMiB)},
                 {"peakMiB", Rounded(peakMiB)}});
}

// The key states holds the map of entered states as an object from name to count, sorted by name
// because the map is.
std::string MatchLine(const MatchTally& tally) {
    return Line({{"stage", tally.stageNumber},
                 {"won", tally.won},
                 {"seconds", Rounded(tally.seconds)},
                 {"kills", tally.kills},
                 {"deaths", tally.deaths},
                 {"falls", tally.falls},
                 {"throws", tally.throws},
                 {"pickups", tally.pickups},
                 {"nans", tally.nans},
                 {"tears", tally.tears},
                 {"sinks", tally.sinks},
                 {"stuck", tally.stuck},
                 {"widestGap", Rounded(tally.widestGap)},
                 {"shatters", tally.shatters},
                 {"healthItems", tally.healthItems},
                 {"crates", tally.crates},
                 {"states", tally.entered}});
}

}  // namespace kb
