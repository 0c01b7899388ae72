#include "content/match/match.h"

#include "content/arenas/arenas.h"
#include "content/fighter/fighter.h"
#include "content/look/sketch.h"
#include "content/look/sprites.h"
#include "content/match/camera_rig.h"
#include "content/match/effects.h"
#include "content/weapons/weapons.h"
#include "data/catalogs.h"
#include "data/core_config.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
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

template <class T>
T& Manager(const char* name) {
    return SceneObject::Create(name).Add<T>();
}

template <class Rules>
Template RuleSet(GameModeType type) {
    return {ToText(type), [type](SceneObject& root) { root.Add<Rules>().type = type; }};
}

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
    if (Settings::GetString("ruleSet") == "KillToWin") std::ranges::reverse(director.gameModePrefabs);
}

std::vector<Pixel> Halved(const Texture& picture) {
    const int width = picture.Width();
    const std::vector<Pixel>& pixels = picture.Pixels();
    std::vector<Pixel> halved;
    for (int y = 0; y + 1 < picture.Height(); y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            glm::ivec4 sum;
            for (const int offset : {0, 1, width, width + 1}) {
                const Pixel pixel = pixels[y * width + x + offset];
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
            }
            const glm::u8vec4 mean(glm::ivec3(sum) / std::max(sum.a, 1), sum.a / 4);
            halved.push_back({mean.r, mean.g, mean.b, mean.a});
        }
    }
    return halved;
}

// There are some 250 flags and a match shows eight, so each is decoded when it is drawn, to half its file's size.
std::shared_ptr<Sprite> Flag(const std::string& file) {
    constexpr int kWidth = 160, kHeight = 120;
    const auto texture = Texture::Transient(kWidth, kHeight, [file] {
        const auto picture = Texture::Load(file);
        const bool fits = picture && picture->Width() == 2 * kWidth && picture->Height() == 2 * kHeight;
        return fits ? Halved(*picture) : std::vector<Pixel>();
    });
    texture->mipmaps = true;
    const auto flag = Sprite::Create(texture);
    flag->name = FilePath(file).stem().string();
    return flag;
}

// For a player of no known country: a star on blue.
std::shared_ptr<Sprite> HouseFlag() {
    look::Sketch sketch(128, 96);
    sketch.Fill(look::Figure::Box({}, {60, 42}, 8), kWhite);
    sketch.Fill(look::Figure::Box({}, {56, 38}, 5), look::kBlue.base, look::kBlue.dark, 38);
    sketch.Fill(look::Figure::Star(5, 26, 11).Grown(2).Moved({0, -2}), look::kYellow.light);
    return Sprite::Create(Texture::Create(sketch.width, sketch.height, sketch.Pixels()));
}

void BuildProfiles() {
    auto& profiles = Manager<FakeUserDataManager>("Profiles");
    for (const std::string& file : Resources::List("flags")) profiles.flags.push_back(Flag(file));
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
    auto& pad = canvas.object.Add<InputManager>();
    pad.dragAnchorImg = PadImage(plane, "Anchor", look::Art::Ring, 3.4f, 0.45f);
    pad.dragPointImg = PadImage(plane, "Point", look::Art::Circle, 1.4f, 0.8f);
}

}  // namespace

void BuildMatch() {
    Layers::ApplyMeetingRules();
    BuildFighterManagers();
    AuthorEffects(Manager<EffectManager>("Effects"));
    Manager<FeedbackManager>("Feedback");
    BuildProfiles();
    BuildProgress();
    BuildDirector();
    BuildCameraRig();
    BuildSun();
    BuildDragPad();
}

}  // namespace kb
