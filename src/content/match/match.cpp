/*
 * Sets up the scene objects that run a match. BuildMatch is the way in; its helpers make an object
 * for a manager, add the manager to it and fill in its fields with templates, data and references
 * to other managers. It has to run before BuildCoinCounter and BuildDebugConsole, which find the
 * CoinManager and the EnvironmentManager in the scene and use them straight away.
 */
#include "content/match/match.h"

#include "content/arenas/arenas.h"
#include "content/fighter/fighter.h"
#include "content/look/sprites.h"
#include "content/match/camera_rig.h"
#include "content/match/effects.h"
#include "content/match/flags.h"
#include "content/weapons/weapons.h"
#include "data/catalogs.h"
#include "data/core_config.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/platform/settings.h"
#include "fighters/hud/overhead_spacing.h"
#include "fighters/weapons/weapon.h"
#include "foundation/layers.h"
#include "foundation/records/record_json.h"
#include "match/arena/environment_manager.h"
#include "match/effect_manager.h"
#include "match/feedback/feedback.h"
#include "match/game_core_manager.h"
#include "match/input_manager.h"
#include "match/progress/coin_manager.h"
#include "match/progress/game_achievement_manager.h"
#include "match/progress/game_statistics.h"
#include "match/rivals/fake_user_data_manager.h"
#include "match/rules/game_mode_ktw.h"
#include "match/rules/game_mode_lms.h"

namespace kb {
namespace {

// Makes a new object at every call, so it serves for building and not for looking up.
template <class T>
T& Manager(const char* name) {
    return SceneObject::Create(name).Add<T>();
}

// Pairs the mode's name with a function that adds the rules when it is run on a root. The type is
// captured by value, since the function outlives this call.
template <class Rules>
Template RuleSet(GameModeType type) {
    return {ToText(type), [type](SceneObject& root) { root.Add<Rules>().type = type; }};
}

// The arena comes first because the director keeps a reference to it.
void BuildDirector() {
    auto& arena = Manager<EnvironmentManager>("Arena");
    arena.itemHealthPrefab = HealthItemTemplate();
    arena.greenThemeData = std::make_shared<ThemeData>();
    arena.greenThemeData->id = "green_screen";
    arena.greenThemeData->planePrefab = GreenScreenArena();
    arena.greenThemeData->meleeWeaponPrefabs = WeaponTemplates(WeaponType::Melee);
    arena.greenThemeData->throwWeaponPrefabs = WeaponTemplates(WeaponType::Throw);

    auto& director = Manager<GameCoreManager>("GameCore");
    director.envi = arena;
    director.dummyPrefabs = RivalTemplates();
    director.gameModePrefabs = {RuleSet<GameModeLMS>(GameModeType::TheOne),
                                RuleSet<GameModeKTW>(GameModeType::KillToWin)};
    // The list starts with TheOne, and reversing its two entries puts KillToWin first while
    // keeping both. An unset or different setting leaves the order alone.
    if (Settings::GetString("ruleSet") == "KillToWin") std::ranges::reverse(director.gameModePrefabs);
}

void BuildProfiles() {
    auto& profiles = Manager<FakeUserDataManager>("Profiles");
    profiles.flags = CountryFlags();
    profiles.flagDefaults = {HouseFlag()};
}

void BuildProgress() {
    Manager<GameStatistics>("Statistics");
    Manager<GameAchievementManager>("Achievements").gameProcessDatas =
        *RecordJson::LoadAsset<GameAchievementDatas>("data/achievements.json");
    Manager<CoinManager>("Coins").coinUpgradeDeltaCurve = {{0, 0.8f}, {0.06f, 0.38f}, {0.17f, 0.1f}, {1, 0.3f}};
}

Image& PadImage(RectTransform& plane, const char* name, look::Art art, float size, float alpha) {
    auto& image = plane.AddChild(name).Place(Anchor::kCenter, {0, 3.4f}, Vec2(size)).object.Add<Image>();
    image.sprite = look::ArtSprite(art, 256);
    image.color = kWhite.WithAlpha(alpha);
    image.takesPointer = false;
    return image;
}

void BuildDragPad() {
    constexpr float kCanvasUnitsToPadUnit = 64;
    auto& canvas = Manager<Canvas>("DragPad");
    canvas.sortingOrder = -1;
    RectTransform& plane = canvas.rect.AddChild("Plane").Place(Anchor::kBottom, {}, {});
    plane.transform.SetLocalScale(Vec3(kCanvasUnitsToPadUnit));
    // The InputManager sits on the canvas object itself, while its two pictures hang from the
    // scaled plane.
    auto& pad = canvas.object.Add<InputManager>();
    pad.dragAnchorImg = PadImage(plane, "Anchor", look::Art::Ring, 3.4f, 0.45f);
    pad.dragPointImg = PadImage(plane, "Point", look::Art::Circle, 0.9f, 0.6f);
}

}  // namespace

void BuildMatch() {
    Layers::ApplyMeetingRules();
    BuildFighterManagers();
    AuthorEffects(Manager<EffectManager>("Effects"));
    Manager<FeedbackManager>("Feedback");
    Manager<OverheadSpacing>("OverheadSpacing");
    BuildProfiles();
    BuildProgress();
    BuildDirector();
    BuildCameraRig();
    BuildSun();
    BuildDragPad();
}

}  // namespace kb
