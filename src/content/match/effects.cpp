/*
 * Describes the effects of a fight as templates that build their own objects. AuthorEffects hands
 * them to the manager; a template's function composes its effect from helpers such as Burst,
 * Sparks and Shockwave, which add children under the effect and return or tune their particle
 * systems. Finite effects are wrapped by OneShot, which has them recycled after a set time, while
 * the burning fist and the shield loop. The static sprite and meshes are made once and shared.
 */
#include "content/match/effects.h"

#include "content/look/sketch.h"
#include "content/look/sprites.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/tween/tween.h"
#include "fighters/combat/attack_info.h"
#include "foundation/object_pool.h"
#include "match/effect_manager.h"

// The arenas are bright, where added light washes out: effects are solid, saturated shapes. None is yellow or gold,
// which only the player's marks are: a rival's power-up or a blow must never be taken for the player's ring.
namespace kb {
namespace {

using look::Art;
using Colors = std::vector<Color>;
using Shape = ParticleSystem::Shape;
using Facing = ParticleSystem::Facing;

// White-hot, orange and red.
const Colors kFire{Color::Hex(0xFFF1CC), Color::Hex(0xFF8A1F), Color::Hex(0xFF5326)};
// The order counts, as SuperPowerBlast also picks by index: [1] for the first shockwave and [0]
// for the one that follows.
const Colors kMagic{Color::Hex(0x5FE3FF), Color::Hex(0xB277FF), kWhite};
const Colors kParty{look::kTeal.base, look::kRed.base, look::kBlue.base, look::kPink.base, look::kPurple.base, kWhite};
// Growing stronger: hot pink, with a white ring inside it that shows on any floor.
constexpr Color kPower = Color::Hex(0xFF3D8B);
constexpr Color kDust = Color::Hex(0xFFF6E3);
constexpr Color kMint = Color::Hex(0x5CFFB0);

// Curve keys are time, then value, over a particle's life. The keys of the gradient below are
// value, then time.
const Curve kShrink{{0, 1}, {0.55f, 0.85f}, {1, 0}};
// Swells from under half size to full in a fifth of the life: for a flash of 0.2 seconds, in 0.04.
const Curve kPop{{0, 0.45f}, {0.2f, 1}, {0.6f, 0.9f}, {1, 0}};
const Curve kSpread{{0, 0.15f}, {0.25f, 0.68f}, {0.55f, 0.92f}, {1, 1}};
const Gradient kFadeOut{{}, {{1, 0}, {1, 0.5f}, {0, 1}}};

// The base of all the particle systems here: one burst at time 0, from a child of its own so that
// each part can be placed and turned apart. Callers tune the returned system afterwards, and what
// they set replaces these defaults.
ParticleSystem& Burst(SceneObject& effect, const char* name, int count, Vec3 position = {}) {
    SceneObject& child = effect.AddChild(name);
    child.transform.SetLocalPosition(position);
    auto& system = child.Add<ParticleSystem>();
    system.duration = 0.3f;
    system.bursts = {{0, count}};
    system.sizeOverLife = kShrink;
    return system;
}

// The spiky star of a comic-book blow.
void Bang(SceneObject& effect, float size, Color rim, Vec3 position = {}) {
    // Painted for the first blow and reused from then on. At 64 pixels to the unit the picture
    // spans -1 to 1, so tips at 0.95 keep about 3 pixels for their soft edges.
    static const auto sprite = [] {
        look::Sketch sketch(128, 128, 64);
        sketch.Fill(look::Figure::Star(9, 0.95f, 0.5f), kWhite);
        return Sprite::Create(Texture::Create(sketch.width, sketch.height, sketch.Pixels()));
    }();
    // The white core is drawn over the coloured star at 62 percent of its size, and is gone 0.04
    // seconds sooner, so the colour is what lingers.
    for (const bool isCore : {false, true}) {
        auto& flash = Burst(effect, isCore ? "Core" : "Bang", 1, position);
        flash.sprite = sprite;
        flash.startSpeed = 0;
        flash.startLifetime = isCore ? 0.16f : 0.2f;
        flash.startSize = isCore ? size * 0.62f : size;
        flash.startRotation = {0, 360};
        flash.startColors = {isCore ? kWhite : rim};
        flash.sizeOverLife = kPop;
        flash.sortingOrder = isCore ? 3 : 2;
    }
}

ParticleSystem& Sparks(SceneObject& effect, int count, float speed, Colors colors, Vec3 position = {}) {
    auto& sparks = Burst(effect, "Sparks", count, position);
    sparks.sprite = look::ArtSprite(Art::Circle, 64);
    sparks.facing = Facing::Stretched;
    sparks.radius = 0.15f;
    sparks.startSpeed = {speed * 0.6f, speed};
    sparks.startLifetime = {0.22f, 0.4f};
    sparks.startSize = {0.09f, 0.16f};
    sparks.startColors = std::move(colors);
    sparks.drag = 5;
    sparks.sortingOrder = 1;
    return sparks;
}

// A ring that races out along the ground.
void Shockwave(SceneObject& effect, float radius, Color color, float delay = 0) {
    // Lifted a little, as a flat ring level with the floor would flicker against it.
    auto& wave = Burst(effect, "Shockwave", 1, {0, 0.08f, 0});
    // Holding back the single burst is how one ring can follow another.
    wave.bursts[0].time = delay;
    wave.sprite = look::ArtSprite(Art::Ring, 256);
    wave.facing = Facing::Flat;
    wave.startSpeed = 0;
    wave.startLifetime = 0.45f;
    wave.startSize = radius * 2;
    wave.startColors = {color};
    wave.sizeOverLife = kSpread;
    wave.colorOverLife = kFadeOut;
}

ParticleSystem& Puffs(SceneObject& effect, int count, float speed) {
    // A puff is a few dozen pixels across at most, and a scuffle raises a score of them at once: six sides read round.
    static const auto ball = MeshBuilder().Sides(6).Sphere(0.5f).Build();
    auto& puffs = Burst(effect, "Puffs", count, {0, 0.15f, 0});
    puffs.mesh = ball;
    puffs.material = Material::Lit();
    puffs.material->emission = Color::Hex(0x303030);
    puffs.shape = Shape::Ring;
    puffs.radius = 0.5f;
    puffs.startSpeed = {speed * 0.75f, speed};
    puffs.startLifetime = {0.4f, 0.6f};
    puffs.startSize = {0.3f, 0.55f};
    puffs.startColors = {kDust};
    puffs.sizeOverLife = kPop;
    puffs.drag = 5;
    puffs.gravity = -0.15f;
    return puffs;
}

// Emblems that float up around a fighter.
ParticleSystem& Rising(SceneObject& effect, Art art, int count, float size) {
    auto& emblems = Burst(effect, "Rising", 2, {0, 0.4f, 0});
    emblems.sprite = look::ArtSprite(art, 64);
    emblems.duration = 0.45f;
    // Must come after the duration it is derived from: a count of 4 over 0.45 seconds is 8.9 a
    // second, and with the burst of 2 about 6 emblems appear in all.
    emblems.rateOverTime = static_cast<float>(count) / emblems.duration;
    emblems.shape = Shape::Ring;
    emblems.radius = 0.6f;
    emblems.startSpeed = 0.3f;
    emblems.startLifetime = {0.6f, 0.85f};
    emblems.startSize = {size * 0.75f, size};
    emblems.sizeOverLife = kPop;
    emblems.gravity = -0.7f;
    return emblems;
}

ParticleSystem& Confetti(SceneObject& effect, int count, Spread speed) {
    static const auto paper = MeshBuilder().Quad({1, 0.6f}).Build();
    auto& confetti = Burst(effect, "Confetti", count);
    confetti.mesh = paper;
    confetti.material = Material::Unlit();
    // The sheets tumble, and with one side they would vanish whenever their back is turned.
    confetti.material->twoSided = true;
    confetti.startSpeed = speed;
    confetti.startLifetime = {2, 3};
    confetti.startSize = {0.13f, 0.2f};
    confetti.startRotation = {0, 360};
    confetti.spin = {300, 700};
    confetti.startColors = kParty;
    // Full size for 85 percent of the life, then a quick shrink instead of blinking out.
    confetti.sizeOverLife = {{0, 1}, {0.85f, 1}, {1, 0}};
    confetti.gravity = 0.4f;
    confetti.drag = 2.6f;
    return confetti;
}

void Hit(SceneObject& effect) {
    // A blow lands inside a body, which would hide it.
    constexpr Vec3 kTowardsCamera{0, 0.65f, -0.75f};
    Bang(effect, 1.15f, kFire[1], kTowardsCamera);
    Sparks(effect, 9, 9, kFire, kTowardsCamera);
}

// A big blow: a larger star with a white ring that flies out of it, and a spray of sparks.
void BigHit(SceneObject& effect) {
    constexpr Vec3 kTowardsCamera{0, 0.65f, -0.9f};
    Bang(effect, 1.8f, kFire[2], kTowardsCamera);
    // Sparks has already set a size; this replaces it with a larger one before any spark is seen.
    Sparks(effect, 18, 13, kFire, kTowardsCamera).startSize = {0.12f, 0.2f};
    auto& ring = Burst(effect, "Ring", 1, kTowardsCamera);
    ring.sprite = look::ArtSprite(Art::Ring, 256);
    ring.startSpeed = 0;
    ring.startLifetime = 0.24f;
    ring.startSize = 2.1f;
    ring.startColors = {kWhite.WithAlpha(0.7f)};
    ring.sizeOverLife = kSpread;
    ring.colorOverLife = kFadeOut;
    ring.sortingOrder = 4;
}

// Faces along the punch.
void SuperPunchBlast(SceneObject& effect) {
    Bang(effect, 2.2f, kFire[2], {0, 0, 0.3f});
    auto& jet = Sparks(effect, 22, 18, kFire);
    jet.shape = Shape::Cone;
    jet.coneAngle = 28;
    jet.startSize = {0.14f, 0.24f};
    // The cone opens upwards, so a quarter turn about x points it along z, the way of the punch.
    jet.transform.SetLocalEuler({90, 0, 0});
    auto& halo = Puffs(effect, 10, 5);
    // Replaces the position that Puffs chose. The quarter turn below stands the ring upright, so
    // that the dust spreads around the line of the punch.
    halo.transform.SetLocalPosition({0, 0, 0.5f});
    halo.transform.SetLocalEuler({90, 0, 0});
    halo.radius = 0.25f;
}

void SuperWeaponBlast(SceneObject& effect) {
    Shockwave(effect, 2.7f, kFire[1]);
    // Smaller, white and 0.08 seconds later, so that it reads as a second ring inside the first.
    Shockwave(effect, 2.1f, kWhite, 0.08f);
    Puffs(effect, 16, 10);
    // Only the upper half, so that no spark is thrown into the floor.
    Sparks(effect, 24, 14, kFire, {0, 0.3f, 0}).shape = Shape::Hemisphere;
}

void SuperPowerBlast(SceneObject& effect) {
    Shockwave(effect, 2.7f, kMagic[1]);
    Shockwave(effect, 2.1f, kMagic[0], 0.08f);
    Puffs(effect, 14, 10).startColors = kMagic;
    auto& geyser = Sparks(effect, 22, 17, kMagic);
    geyser.shape = Shape::Cone;
    geyser.radius = 0.7f;
    geyser.coneAngle = 18;
}

void Upgrade(SceneObject& effect) {
    Shockwave(effect, 1.3f, kPower);
    Shockwave(effect, 1, kWhite, 0.08f);
    Rising(effect, Art::ArrowUp, 4, 0.6f);
    // Sparkles are painted white and take these tints, while the arrows above keep the colours
    // they are painted in.
    Rising(effect, Art::Sparkle, 12, 0.5f).startColors = {kPower, kWhite};
}

void Healing(SceneObject& effect) {
    Shockwave(effect, 1.3f, kMint);
    Rising(effect, Art::Heart, 5, 0.55f);
    Rising(effect, Art::Sparkle, 10, 0.45f).startColors = {kMint, kWhite};
}

void ConfettiBlast(SceneObject& effect) {
    Bang(effect, 1.2f, look::kPink.base);
    Confetti(effect, 90, {2, 7});
}

void ConfettiFountain(SceneObject& effect) {
    auto& fountain = Confetti(effect, 25, {7, 13});
    fountain.shape = Shape::Cone;
    fountain.coneAngle = 16;
    fountain.duration = 0.8f;
    // 50 a second for 0.8 seconds add 40 sheets to the burst of 25, so 65 in all.
    fountain.rateOverTime = 50;
}

void BurningFist(SceneObject& effect) {
    auto& flames = Burst(effect, "Flames", 3);
    flames.sprite = look::ArtSprite(Art::Circle, 64);
    flames.loops = true;
    // With lives of about 0.35 seconds, this keeps some 12 flames alight at a time.
    flames.rateOverTime = 34;
    flames.radius = 0.12f;
    flames.startSpeed = {0.1f, 0.4f};
    flames.startLifetime = {0.28f, 0.42f};
    flames.startSize = {0.22f, 0.36f};
    flames.colorOverLife = {{{kFire[0], 0}, {kFire[1], 0.4f}, {look::kRed.base, 1}}, {}};
    flames.gravity = -0.8f;
}

void Shield(SceneObject& effect) {
    static const auto dome = MeshBuilder().Sides(20).Sphere(1.05f).Build();
    SceneObject& bubble = effect.AddChild("Bubble");
    bubble.transform.SetLocalPosition({0, 0.9f, 0});
    auto& skin = bubble.Add<MeshRenderer>(dome, Material::Lit(Color::Hex(0x45C8FF, 0.32f)));
    skin.sharedMaterial->emission = Color::Hex(0x10405A);
    skin.sharedMaterial->rim = 2.5f;
    skin.sharedMaterial->gloss = 0.8f;
    skin.castsShadows = skin.receivesShadows = false;
    bubble.transform.SetLocalScale(Vec3(0.2f));
    // Grows from the 0.2 set just above, so the order matters. OutBack overshoots full size and
    // then settles.
    Tweens::Scale(bubble.transform, 1.0f, 0.3f).SetEase(Ease::OutBack);

    // A child of the bubble, not of the effect, so that it shares the bubble's centre and growth.
    // Its radius repeats the dome's 1.05, and the two must change together.
    auto& glints = Burst(bubble, "Glints", 1);
    glints.sprite = look::ArtSprite(Art::Sparkle, 64);
    glints.loops = true;
    glints.worldSpace = false;
    glints.rateOverTime = 6;
    glints.radius = 1.05f;
    glints.startSpeed = 0;
    glints.startLifetime = 0.5f;
    glints.startSize = {0.3f, 0.45f};
    glints.sizeOverLife = kPop;
}

// Wraps a builder so that the finished effect also gets a recycler. The time must outlast the last
// particle, or it is cut off in view: the fountain emits for 0.8 seconds and its sheets live up to
// 3, hence 3.9.
Template OneShot(std::string name, float seconds, void (*build)(SceneObject&)) {
    return {std::move(name), [=](SceneObject& effect) {
                build(effect);
                auto& recycle = effect.Add<AutoRecycle>();
                recycle.ScheduledOffTime = seconds;
                recycle.recycleInInitState = true;
            }};
}

}  // namespace

void AuthorEffects(EffectManager& manager) {
    manager.attackInfoPrefab = {"AttackInfo", [](SceneObject& record) { record.Add<AttackInfo>(); }};
    manager.hitEfx = OneShot("Hit", 0.5f, Hit);
    manager.bigHitEfx = OneShot("BigHit", 0.6f, BigHit);
    manager.superPunchEfx = OneShot("SuperPunch", 0.8f, SuperPunchBlast);
    manager.superWeaponEfx = OneShot("SuperWeapon", 0.8f, SuperWeaponBlast);
    manager.superPowerEfx = OneShot("SuperPower", 0.8f, SuperPowerBlast);
    manager.upgradeEfx = OneShot("Upgrade", 1.4f, Upgrade);
    manager.healingEfx = OneShot("Healing", 1.4f, Healing);
    manager.confettiBlastEfx = OneShot("ConfettiBlast", 3.1f, ConfettiBlast);
    manager.confettiDirectorEfx = OneShot("ConfettiFountain", 3.9f, ConfettiFountain);
    // These two get no recycler, so nothing built here ends them; that is left to whoever spawns
    // them.
    manager.powerEfx = {"BurningFist", BurningFist};
    manager.shieldEfx = {"Shield", Shield};
}

}  // namespace kb
