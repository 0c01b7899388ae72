#include "content/fighter/fighter_cues.h"

#include "content/look/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/tween/tween.h"
#include "fighters/character_control.h"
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
        Tweens::Value(this, 0.85f, 0, 0.18f, [this, color](float strength) {
            for (MeshRenderer* renderer : renderers) renderer->flash = color.WithAlpha(strength);
        }).SetEase(Ease::InQuad).SetRealTime();
    }

    float health = 1;
};

// Its point shows which way the player faces.
class PlayerRing : public Component {
public:
    Handle<CharacterControl> fighter;
    Handle<SceneObject> ring;

    void AfterFrame() override {
        const GameState state = GameStateManager::CurrentState();
        const bool inMatch = state == GameState::Init || state == GameState::Ready || state == GameState::Play ||
                             state == GameState::Pause;
        const bool onFloor = std::abs(transform.Position().y) < 0.1f;
        ring->SetActive(fighter->Playable && inMatch && onFloor && !fighter->IsDead());
    }
};

std::shared_ptr<Mesh> RingMesh() {
    static const auto mesh = MeshBuilder().Sides(32)
        .Disc(0.78f, 0.56f).Paint(kWhite)
        .Disc(0.73f, 0.61f).At(0, 0.005f, 0).Paint(look::kGreen.base)
        .Extrude({{-0.24f, 0.72f}, {0.24f, 0.72f}, {0, 1.08f}}, 0.004f).Paint(kWhite)
        .Build();
    return mesh;
}

}  // namespace

void AddFighterCues(CharacterControl& fighter, SceneObject& model) {
    auto& blink = fighter.object.Add<HurtBlink>();
    blink.fighter = fighter;
    blink.renderers = model.GetAllInChildren<MeshRenderer>();

    SceneObject& ring = fighter.object.AddChild("PlayerRing");
    ring.SetActive(false);
    ring.transform.SetLocalPosition(kUp * 0.04f);
    ring.Add<MeshRenderer>(RingMesh(), Material::Unlit()).castsShadows = false;
    auto& marker = fighter.object.Add<PlayerRing>();
    marker.fighter = fighter;
    marker.ring = ring;
}

}  // namespace kb
