#include "content/fighter/fighter_cues.h"

#include "content/fighter/gear.h"
#include "content/look/palette.h"
#include "content/match/match_look.h"
#include "engine/core/frame_time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/tween/tween.h"
#include "fighters/character_control.h"
#include "fighters/hud/overhead_spacing.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

class HurtBlink : public Component {
public:
    Handle<CharacterControl> fighter;
    std::vector<MeshRenderer*> renderers;

    void WhenCreated() override { fighter->OnHpChanged.Subscribe(this, &HurtBlink::OnHpChanged); }

private:
    void OnHpChanged(float fraction) {
        if (fraction >= std::exchange(health, fraction)) return;
        const Color color = fighter->Playable ? look::kRed.base : kWhite;
        Tweens::Kill(this);
        Tweens::Value(this, 0.85f, 0, 0.18f,
                      [this, color](float strength) {
                          for (MeshRenderer* renderer : renderers) renderer->flash = color.WithAlpha(strength);
                      })
            .SetEase(Ease::InQuad)
            .SetRealTime();
    }

    float health = 1;
};

// A ring underfoot, whose point shows which way the player faces, an arrow that bobs over the health bar, where no
// crowd can hide it, and the body outlined in the arrow's gold wherever a rival or a prop stands in front of it.
class PlayerMarks : public Component {
public:
    Handle<CharacterControl> fighter;
    Handle<SceneObject> ring, arrow;
    std::vector<MeshRenderer*> body;

    void AfterFrame() override {
        const GameState state = GameStateManager::CurrentState();
        const bool inMatch = state == GameState::Init || state == GameState::Ready || state == GameState::Play ||
                             state == GameState::Pause;
        const bool onFloor = std::abs(transform.Position().y) < 0.1f;
        const bool marked = fighter->Playable && inMatch && !fighter->IsDead();
        ring->SetActive(marked && onFloor);
        arrow->SetActive(marked);
        ShowThrough(marked);
        const Camera* camera = marked ? Camera::Main() : nullptr;
        if (!camera) return;
        const Quat facing = camera->transform.Rotation();
        const float bob = 0.14f * std::abs(std::sin(4 * Time::Now()));
        // Brought nearer along the line of sight, so that it stays over the fighter wherever the camera looks from.
        const Vec3 over = transform.Position() + kUp * 2.1f + facing * Vec3{0, 0.25f + bob, 0};
        const Vec3 sight = camera->transform.Position() - over;
        const float distance = glm::length(sight);
        arrow->transform.SetPosition(distance > 0 ? over + sight * (std::min(2.0f, distance / 2) / distance) : over);
        arrow->transform.SetRotation(facing);
    }

private:
    void ShowThrough(bool marked) {
        const Color color = marked ? look::kYellow.base.WithAlpha(TheMatchLook().playerSeenThroughOpacity) : kClear;
        if (std::exchange(seenThrough, color) == color) return;
        for (MeshRenderer* part : body) part->seenThrough = color;
    }

    Color seenThrough = kClear;
};

// Past the edge, a fighter sent flying pitches over the way it went over, as it drops, instead of sinking flat or stiff
// beside the island's side. Only the picture turns: the body's collider stays upright.
class Tumble : public Component {
public:
    Handle<CharacterControl> fighter;
    Handle<SceneObject> model;

    void AfterFrame() override {
        if (fighter->IsDead()) return;  // Its ragdoll goes on from the pose it has.
        const Vec3 at = transform.Position();
        if (!fighter->IsBelowTheFloor()) {
            if (at.y > kOnTheFloor) stood = at;
            return Straighten();
        }
        // Only a blow sets it turning; then it turns until the fall is over.
        if (pitched == 0 && !fighter->isKnockDown && !fighter->isKnockBack) return;
        // From where it last stood: a kick slides a fighter with no speed of its own, and it may face the island.
        const Vec3 over{at.x - stood.x, 0, at.z - stood.z};
        const Vec3 across = glm::length(over) > kLeftTheFloor ? glm::cross(kUp, Normalized(over)) : transform.Right();
        pitched += kDegreesPerSecond * Time::Delta();
        model->transform.SetLocalRotation(
            glm::angleAxis(glm::radians(pitched), glm::inverse(transform.Rotation()) * across));
    }

private:
    static constexpr float kOnTheFloor = -0.05f;   // Its top, give or take the settling of a body on it.
    static constexpr float kLeftTheFloor = 0.05f;  // Metres from where it stood, below which the way is unclear.
    static constexpr float kDegreesPerSecond = 420;

    void Straighten() {
        if (std::exchange(pitched, 0.0f) != 0) model->transform.SetLocalRotation(Quat(1, 0, 0, 0));
    }

    Vec3 stood{};
    float pitched = 0;
};

// Yellow edged with ink shows on a floor of any colour.
std::shared_ptr<Mesh> RingMesh() {
    static const auto mesh = MeshBuilder()
                                 .Sides(32)
                                 .Using(look::kInk)
                                 .Disc(0.84f, 0.6f)
                                 .Extrude({{-0.34f, 0.72f}, {0.34f, 0.72f}, {0, 1.2f}}, 0.002f)
                                 .Using(look::kYellow.light)
                                 .Disc(0.8f, 0.64f)
                                 .At(0, 0.012f, 0)
                                 .Extrude({{-0.28f, 0.73f}, {0.28f, 0.73f}, {0, 1.13f}}, 0.002f)
                                 .At(0, 0.012f, 0)
                                 .Build();
    return mesh;
}

// It points down at its origin.
std::shared_ptr<Mesh> ArrowMesh() {
    static const auto mesh = [] {
        MeshBuilder arrow;
        Gear::Plate(arrow, {{0, 0}, {0.36f, 0.42f}, {0.3f, 0.5f}, {-0.3f, 0.5f}, {-0.36f, 0.42f}}, 0.01f)
            .Paint(look::kInk);
        Gear::Plate(arrow, {{0, 0.085f}, {0.29f, 0.42f}, {0.27f, 0.445f}, {-0.27f, 0.445f}, {-0.29f, 0.42f}}, 0.04f)
            .Paint(look::kYellow.base, look::kYellow.light);
        return arrow.Build();
    }();
    return mesh;
}

SceneObject& AddMark(SceneObject& root, const char* name, std::shared_ptr<Mesh> mesh) {
    SceneObject& mark = root.AddChild(name);
    mark.SetActive(false);
    auto& renderer = mark.Add<MeshRenderer>(std::move(mesh), Material::Unlit());
    renderer.castsShadows = renderer.receivesShadows = false;
    return mark;
}

}  // namespace

void AddFighterCues(CharacterControl& fighter, SceneObject& model) {
    auto& blink = fighter.object.Add<HurtBlink>();
    blink.fighter = fighter;
    blink.renderers = model.GetAllInChildren<MeshRenderer>();

    auto& marks = fighter.object.Add<PlayerMarks>();
    marks.fighter = fighter;
    marks.ring = AddMark(fighter.object, "PlayerRing", RingMesh());
    marks.ring->transform.SetLocalPosition(kUp * 0.04f);
    marks.arrow = AddMark(fighter.object, "PlayerArrow", ArrowMesh());
    OverheadSpacing::KeepClearOf(*marks.arrow->Get<MeshRenderer>());
    marks.body = blink.renderers;

    auto& tumble = fighter.object.Add<Tumble>();
    tumble.fighter = fighter;
    tumble.model = model;
}

}  // namespace kb
