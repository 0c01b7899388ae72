// A fighter's life cycle, stats and movement. Its fighting is in character_control_combat.cpp.

#include "fighters/character_control.h"

#include "data/catalogs.h"
#include "data/core_config.h"
#include "data/data_manager.h"
#include "data/user_data.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "fighters/ai/ai_controller.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/behaviours/state_data.h"
#include "fighters/body/collider_spheres.h"
#include "fighters/body/manual_input.h"
#include "fighters/character_manager.h"
#include "fighters/hud/hud_component.h"
#include "fighters/weapons/weapon.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {
namespace {

constexpr float kTurnRate = 30;  // The share of the turn made in a second.
constexpr float kRetargetSeconds = 5;

// Collects the object of each Marker found under root. The list is empty when the model has none.
template <class Marker>
CharacterControl::HitBoxes MarkedObjects(const SceneObject& root) {
    CharacterControl::HitBoxes found;
    for (Marker* marker : root.GetAllInChildren<Marker>()) found.emplace_back(marker->object);
    return found;
}

// Returns null, after a log line, for a parameter with no hash; SetTrigger and ResetTrigger then
// do nothing.
const int* FindTrigger(TransitionParameter param) {
    const auto& hashes = HashManager::DicMainParams();
    if (const auto found = hashes.find(param); found != hashes.end()) return &found->second;
    Log::Info("Cannot found Trigger '" + ToText(param) + "'");
    return nullptr;
}

}  // namespace

void CharacterControl::WhenCreated() {
    LeftHand_Attack = MarkedObjects<LeftHand>(object);
    RightHand_Attack = MarkedObjects<RightHand>(object);
    LeftFoot_Attack = MarkedObjects<LeftLeg>(object);
    RightFoot_Attack = MarkedObjects<RightLeg>(object);
    RightHandSkill_Attack = MarkedObjects<SuperPunch>(object);
    WeaponSkill_Attack = MarkedObjects<SuperWeapon>(object);
    if (WeaponPos* socket = object.GetInChildren<WeaponPos>()) weaponPos = socket->transform;
    tf = transform;
}

void CharacterControl::EveryPhysicsStep() {
    if (subComponentProcessor) subComponentProcessor->FixedUpdateSubComponents();
}

void CharacterControl::EveryFrame() {
    if (subComponentProcessor) subComponentProcessor->UpdateSubComponents();
}

// The timers run after the sub-components. Each is tested before it is advanced, so with a
// shieldTime of 1 and frames of 0.5 the shield ends on the third frame. The counters are not
// zeroed here.
void CharacterControl::AfterFrame() {
    if (subComponentProcessor) subComponentProcessor->LateUpdateSubComponents();
    if (isShield) {
        if (shieldElapsed >= DataManager::CoreConfig()->shieldTime) {
            isShield = false;
            if (particleShield) particleShield->Destroy();
        }
        shieldElapsed += Time::Delta();
    }
    if (isImmortal) {
        if (immortalElapsed >= immortalTime) isImmortal = false;
        immortalElapsed += Time::Delta();
    }
}

void CharacterControl::WhenDisabled() {
    if (CharacterManager::instance) CharacterManager::instance->Remove(*this);
}

// These accessors lend raw pointers; the processor's shared_ptr keeps the data alive. Ragdoll and
// ColliderSpheres publish theirs in BeforeFirstFrame, and an earlier call gets null.
RagdollData* CharacterControl::RAGDOLL_DATA() const { return subComponentProcessor->ragdollData.get(); }
DamageData* CharacterControl::DAMAGE_DATA() const { return subComponentProcessor->damageData.get(); }
CollisionData* CharacterControl::COLLISION_DATA() const { return subComponentProcessor->collisionData.get(); }
std::shared_ptr<FakeUserData> CharacterControl::USER_DATA() const { return hud->userData(); }
Weapon* CharacterControl::HeldWeapon() const { return animationProgress->HoldingWeapon.Get(); }

// Looked up on first use and then kept. The object has to carry a RigidBody, since the result is
// dereferenced untested.
RigidBody& CharacterControl::RIGID_BODY() {
    if (!rigid) rigid = object.Get<RigidBody>();
    return *rigid;
}

// Both tests must pass: a fighter dropping onto the floor is not yet low enough, and one lying
// still below it is not falling.
bool CharacterControl::IsFallingOut() { return RIGID_BODY().Velocity().y < -0.5f && transform.Position().y < -0.5f; }

float CharacterControl::CurrentHp() const { return template_->CurrentHp; }

// Capped at BaseHp but not at zero: with a BaseHp of 100, 120 becomes 100 and -5 stays -5. Needs
// template_ to be set, and notifies listeners even if nothing changed.
void CharacterControl::SetCurrentHp(float value) {
    template_->CurrentHp = std::min(value, template_->BaseHp);
    OnHpChanged.Raise(template_->HpPercent());
}

void CharacterControl::SetCurrentStar(float value) {
    // An unchanged value raises no event. A refused one does, with the old star and the flag set,
    // so listeners can react to the refusal.
    if (value == star) return;
    const bool refused = value > maxStar + 1;
    if (!refused) star = value;
    OnStarChanged.Raise(star, refused);
    if (const auto record = USER_DATA()) record->star = star;
}

void CharacterControl::SetCurrentLevel(int value) {
    level = value;
    OnLevelChanged.Raise(value);
    if (const auto record = USER_DATA()) record->level = level;
}

// Readies a fighter for a match. With user data it is set up anew as player or rival; with null it
// keeps its present template and just has its state reset.
void CharacterControl::RegisterCharacter(std::shared_ptr<FakeUserData> ud) {
    CharacterManager::instance->Add(*this);
    if (ud) {
        // Comes before SetCurrentStar, which writes to the record obtained from the HUD.
        hud->FillData(ud);
        if (Playable) {
            SetUpAsPlayer();
        } else {
            SetUpAsRival(*ud);
        }
        // Manual input is active for the player's fighter alone, whereas the AI object is switched
        // on for both kinds.
        manualInput->object.SetActive(Playable);
        aiController->object.SetActive(true);
        aiProgress->timeToChangeTarget = kRetargetSeconds;
        SetCurrentStar(std::max(ud->star, 0.0f));
    }
    // SetCurrentHp dereferences template_, so a fighter first registered without data gets a
    // default one.
    if (!template_) template_ = std::make_shared<CharacterTemplate>();
    SetCurrentHp(template_->BaseHp);

    Attack = isDamageBlocked = isKnockBack = lockDirector = false;
    OffsetWithTarget = {};
    comboCount = killStreak = 0;
    comboLastTime = lastKillTime = 0;
    lastAttackerData = nullptr;
    // A trigger left pending from before would otherwise fire in the new match.
    ResetAllTrigger();
    if (CollisionData* collisions = COLLISION_DATA()) collisions->FrontObjs.clear();
    if (Weapon* weapon = HeldWeapon()) weapon->DestroyWeapon(true);
}

void CharacterControl::SetUpAsPlayer() {
    template_ = std::make_shared<CharacterTemplate>();
    updateData = DataManager::UserUpdateData();
    for (const auto& effect : {particleLeftHand, particleRightHand, particleShield}) {
        if (effect) effect->Destroy();
    }
    // The shield's effect was destroyed just above, so its flag is cleared with it.
    isImmortal = isShield = false;
}

// Throws if the tuning has no entry for the rival's AI level, before anything uses aiData.
void CharacterControl::SetUpAsRival(const FakeUserData& ud) {
    const CoreConfig& config = *DataManager::CoreConfig();
    const int stage = GameAchievementUIManager::CurrentStageIndex();
    aiData = config.GetAIData(ud.aiLevel);
    if (!aiData) throw std::runtime_error("The tuning has no AI data for this rival's level");
    updateData = std::make_shared<UserUpdateData>();
    // A recorded level of 7 is used as it is; 0 or less takes the level from the tuning for the
    // current stage. The template below is built from the result.
    updateData->level = ud.level > 0 ? ud.level : config.GetEnemyLevel(*aiData, stage);
    template_ = std::make_shared<CharacterTemplate>(updateData->level, *aiData);
    aiProgress->rateToFindItem = config.GetCurrentEnemyFindItem(stage, *aiData);
}

// Behaviours reach their fighter through this handle, and TransitionIndexer makes no transition
// while it is empty.
void CharacterControl::CacheCharacterControl(Animator* animator) {
    if (!animator) return;
    for (CharacterState* state : animator->GetBehaviours<CharacterState>()) state->characterControl = this;
}

void CharacterControl::SetupAnimation(const CharacterData& cd) {
    for (const CharacterAnimData& entry : cd.anims) {
        // Each entry copies the set now on the animator, adds one clip and installs the copy. The
        // clips therefore add up: after A, the pass for B installs A and B. A repeated name keeps
        // the last clip.
        const auto& present = SkinnedMeshAnimator->Overrides();
        animOverride = present ? std::make_shared<ClipOverrides>(*present) : std::make_shared<ClipOverrides>();
        animOverride->name = "OverrideRunTimeController";
        animOverride->slots[ToText(entry.name)] = entry.clip;
        SkinnedMeshAnimator->SetOverrides(animOverride);
    }
    // Raised last, when all the replacement clips are in place.
    SetTrigger(TransitionParameter::Appear);
}

void CharacterControl::SetTrigger(TransitionParameter param) {
    if (const int* hash = FindTrigger(param)) SkinnedMeshAnimator->SetTrigger(*hash);
}

void CharacterControl::ResetTrigger(TransitionParameter param) {
    if (const int* hash = FindTrigger(param)) SkinnedMeshAnimator->ResetTrigger(*hash);
}

void CharacterControl::ResetAllTrigger() {
    using P = TransitionParameter;
    // Triggers outside this list are left as they are.
    for (const P param : {P::PowerUp, P::Victory, P::Hit, P::Knockback, P::Knockdown, P::Defeat, P::Appear}) {
        ResetTrigger(param);
    }
}

// Height is dropped, so slopes and jumps don't affect distances or directions taken from it.
Vec3 CharacterControl::GroundOffsetTo(Vec3 position) const {
    const Vec3 offset = position - transform.Position();
    return {offset.x, 0, offset.z};
}

// Sets heading and speed but does not walk. startAtNear first puts the fighter at the world
// origin, and the offset is measured from there. Within 0.2 of the target it stops and faces
// -kForward; a target 3 away along x gives Director (1, 0, 0) and Speed 1.5.
void CharacterControl::MoveToTarget(Vec3 position, bool startAtNear) {
    if (startAtNear) transform.SetPosition({});
    const Vec3 offset = GroundOffsetTo(position);
    const bool arrived = glm::length(offset) < 0.2f;
    Director = arrived ? -kForward : Normalized(offset);
    Speed = arrived ? 0 : 1.5f;
}

// Shifts the transform directly, without the rigid body's velocity. With a velocity of 2, a
// velocityDelta of 1.5 and a frame of 0.1 s, a unit Director moves the fighter 0.3.
void CharacterControl::Move(float velocity, float velocityDelta) {
    transform.SetPosition(transform.Position() + Director * (velocity * velocityDelta) * Time::Delta());
    if (updateData) SetCurrentLevel(updateData->level);
    if (Playable) isDamageBlocked = false;
}

void CharacterControl::MoveVelocity(float velocity, float velocityDelta) {
    RigidBody& body = RIGID_BODY();
    const float bonus = template_ ? template_->MovementBonus : 1;
    // The body's own vertical speed is added back, so walking doesn't cancel a fall or a launch.
    // Frame time is left out because this is a velocity, not a step.
    body.SetVelocity(Director * (bonus * velocity * velocityDelta) + Vec3{0, body.Velocity().y, 0});
    if (updateData) SetCurrentLevel(updateData->level);
}

void CharacterControl::Rotate() {
    if (GameStateManager::CurrentState() == GameState::InShop || lockDirector) return;
    // With no horizontal direction there is nothing to turn towards, and the fighter keeps its
    // facing.
    if (Director.x == 0 && Director.z == 0) return;
    const Vec3 forward = transform.Forward();
    // A blend towards the exact opposite never leaves the line between them, so an about-turn starts to the right.
    const bool aboutTurn = glm::dot(forward, Normalized(Director)) < -0.999f;
    // A frame of 0.02 s covers 0.6 of the turn. The threshold of -0.999 takes in directions within
    // about 2.6 degrees of straight back.
    transform.SetForward(Lerp(forward, aboutTurn ? transform.Right() : Director, Time::Delta() * kTurnRate));
}

}  // namespace kb
