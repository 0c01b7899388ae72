/*
 * Switches two camera rigs between their animated shots by game state, and weighs the first rig's
 * aim between a default source and one fighter. State changes arrive through OnStateChanged, which
 * sets an animator trigger, changes the target, or does both. Targets go through ChangeTarget,
 * which remembers the fighter, and on to LookAtTarget, which rewrites the constraint's sources.
 */
#include "match/camera/camera_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/constraints.h"
#include "engine/tween/tween.h"
#include "fighters/character_control.h"
#include "foundation/debug_mode.h"
#include "match/game_core_manager.h"
#include "match/game_state_manager.h"
#include "ui/ui_manager.h"

namespace kb {

void CameraManager::WhenCreated() {
    instance = this;
    GameStateManager::OnStateChanged.Subscribe(this, &CameraManager::OnStateChanged);
}

void CameraManager::ChangeTarget(Handle<CharacterControl> cc) {
    // A repeated fighter is skipped, but null goes through even when nobody is remembered, so it
    // can be used to reset the aim.
    if (!instance || (cc && cc == instance->currentPlayer)) return;
    instance->currentPlayer = cc;
    LookAtTarget(cc ? &cc->transform : nullptr);
}

void CameraManager::LookAtTarget(Transform* target) {
    if (!instance) return;
    auto& sources = instance->lookAt->sources;
    // Cutting the list to the default source drops the former target, so there are at most two
    // sources. This needs the default source to be in place already, as a source made by resize
    // would have no transform.
    sources.resize(1);
    sources[0].weight = target ? 0 : 1;
    if (target) sources.push_back({target, 1});
}

void CameraManager::AfterFrame() {
    const auto& sources = lookAt->sources;
    // When the target's body is destroyed, the default source still has weight 0, so the aim must
    // be handed back to it.
    if (sources.size() > 1 && !sources[1].sourceTransform) ChangeTarget(nullptr);
}

void CameraManager::AimAtPlayerOnceAlive() {
    // Forgetting the fighter first keeps the next ChangeTarget from skipping the same one as a
    // repeat.
    ChangeTarget(nullptr);
    const auto player = GameCoreManager::MainPlayer();
    if (player && player->CurrentHp() > 0) return ChangeTarget(player);
    // By then the director has replaced the body.
    Tweens::DelayedCall(
        this, 0.2f, [] { ChangeTarget(GameCoreManager::MainPlayer()); }, true);
}

void CameraManager::OnStateChanged(GameState current, GameState last) {
    switch (current) {
        case GameState::Idle:
        case GameState::InShop:
            animator->SetTrigger(current == GameState::Idle ? "Main" : "InShop");
            return ChangeTarget(nullptr);
        case GameState::LoadGame:
            return animator->SetTrigger("LoadGame");
        case GameState::Init:
            // Coming from LoadGame, the trigger has already been set by the case above.
            if (last != GameState::LoadGame) animator->SetTrigger("LoadGame");
            return AimAtPlayerOnceAlive();
        case GameState::Ready:
        case GameState::WaitRespawn:
            if (DebugMode::isDebugMode) UIManager::CheckDeviceOrientation();
            return animator->SetTrigger(
                UIManager::currentOrientation == UIManager::Orientation::Portrait ? "InGame" : "InGameLandscape");
        case GameState::Play:
            // Does nothing if the aim is already on this fighter; after a respawn it picks up the
            // new body, as Respawn has cleared the old one.
            return ChangeTarget(GameCoreManager::MainPlayer());
        case GameState::WaitGameOver:
        case GameState::GameOver:
        case GameState::WaitComplete:
        case GameState::Complete:
            return animator->SetTrigger("Result");
        case GameState::Respawn:
            return ChangeTarget(nullptr);
        default:
            return;
    }
}

void CameraAnimator::WhenCreated() { anim = object.Get<Animator>(); }

void CameraAnimator::BeforeFirstFrame() {
    GameStateManager::OnStateChanged.Subscribe(this, &CameraAnimator::OnStateChanged);
}

void CameraAnimator::OnStateChanged(GameState current, GameState) {
    switch (current) {
        case GameState::LoadMain:
            return anim->SetTrigger("LoadMain");
        case GameState::Idle:
            return anim->SetTrigger("Main");
        case GameState::LoadGame:
            return anim->SetTrigger("LoadGame");
        case GameState::Ready:
            return anim->SetTrigger("InGame");
        case GameState::WaitGameOver:
        case GameState::GameOver:
        case GameState::WaitComplete:
        case GameState::Complete:
            return anim->SetTrigger("Result");
        case GameState::WaitRespawn:
            return anim->SetTrigger("Continue");
        default:
            return;
    }
}

}  // namespace kb
