/*
 * Assembles a fighter as a tree of scene objects: the control component on the root, and children
 * for footing, sensors, skills, input and AI. FighterTemplate wraps a costume in a function that
 * runs BuildFighter on the root it is given. CharacterControl is added first, because the helpers
 * store much of what they create in its fields. The rig comes before the body's animator and the
 * cues, which both work on its model.
 */
#include "content/fighter/fighter.h"

#include "content/fighter/attacks.h"
#include "content/fighter/fighter_cues.h"
#include "content/fighter/graphs.h"
#include "content/fighter/overhead_display.h"
#include "content/fighter/rig.h"
#include "content/fighter/rival_looks.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighters/ai/ai_controller.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/body/blocking_objects.h"
#include "fighters/body/collider_spheres.h"
#include "fighters/body/interact_detector.h"
#include "fighters/body/manual_input.h"
#include "fighters/body/ragdoll.h"
#include "fighters/body/trigger_detector.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/attack_manager.h"
#include "fighters/combat/damage_detector.h"
#include "fighters/hud/hud_component.h"
#include "fighters/hud/hud_player.h"
#include "foundation/layers.h"

namespace kb {
namespace {

SceneObject& AddPart(SceneObject& root, const char* name, const char* tag, int layer) {
    SceneObject& part = root.AddChild(name);
    part.tag = tag;
    part.SetLayer(layer);
    return part;
}

template <class Shape, class... Size>
Shape& AddTrigger(SceneObject& part, Size... size) {
    auto& shape = part.Add<Shape>(size...);
    shape.SetTrigger(true);
    return shape;
}

void AddBody(SceneObject& root, CharacterControl& fighter) {
    root.tag = Tags::kUnit;
    root.SetLayer(Layers::Unit);
    // Left free to rotate, the upright capsule would topple when pushed.
    root.Add<RigidBody>().SetRotationFrozen(true);
    fighter.capsuleCollider = root.Add<CapsuleCollider>(0.3f, 1.6f, kUp * 0.8f);
    // The centre is one radius up, so the sphere just touches the ground at the root's origin.
    // Unlike the sensors, it is not made a trigger.
    fighter.groundCollider =
        AddPart(root, "Footing", Tags::kDamageDetector, Layers::Foot).Add<SphereCollider>(0.3f, kUp * 0.3f);
    fighter.navMeshObstacle = root.Add<NavObstacle>();
    fighter.navMeshObstacle->radius = 0.3f;
}

void AddSensors(SceneObject& root, CharacterControl& fighter) {
    SceneObject& hurt = AddPart(root, "Hurt", Tags::kDamageDetector, Layers::Hurt);
    // Its radius is 0.1 more than that of the solid capsule, so things can overlap it that the
    // capsule keeps out.
    AddTrigger<CapsuleCollider>(hurt, 0.4f, 1.8f, kUp * 0.9f);
    hurt.Add<TriggerDetector>();

    // The stances size these two.
    SceneObject& reach = AddPart(root, "Reach", Tags::kInteract, Layers::Sensor);
    fighter.interactCollider = AddTrigger<SphereCollider>(reach, 1.35f, kUp * 0.8f);
    reach.Add<InteractDetector>();
    SceneObject& front = AddPart(root, "Front", Tags::kDamageDetector, Layers::Sensor);
    // It lies along z, centred 0.35 ahead and 0.7 long. These are the blockDistance of 0.7 and the
    // blockRadius of 0.25 that Reach in graphs.cpp gives to the stances, so keep them alike.
    front.Add<ColliderSpheres>().colliderCapsule =
        AddTrigger<CapsuleCollider>(front, 0.25f, 0.7f, Vec3{0, 0.5f, 0.35f}, Axis::Z);
}

template <class Marker>
void AddSkill(SceneObject& root, const char* name, float radius, Vec3 position) {
    SceneObject& skill = AddPart(root, name, Tags::kSkill, Layers::Hit);
    skill.transform.SetLocalPosition(position);
    AddTrigger<SphereCollider>(skill, radius);
    // Tag and layer are the same for both skills; only the marker's type tells them apart.
    skill.Add<Marker>();
}

void AddSubComponents(SceneObject& root, CharacterControl& fighter) {
    fighter.subComponentProcessor = root.Add<SubComponentProcessor>();
    fighter.subComponentProcessor->control = fighter;
    fighter.damageDetector = root.Add<DamageDetector>();
    fighter.damageDetector->WeaponThrow = FighterAttacks::All().thrown;
    fighter.hud = root.Add<HUDComponent>();
    fighter.hud->hudPlayer = BuildOverheadDisplay(root);
    fighter.manualInput = root.AddChild("ManualInput").Add<ManualInput>();
    root.Add<Ragdoll>().ignoreTags.emplace_back(Tags::kAttackPart);
    root.Add<BlockingObjects>();
}

void AddMind(SceneObject& root, CharacterControl& fighter) {
    fighter.aiProgress = root.Add<AIProgress>();
    fighter.aiController = root.AddChild("AI").Add<AIController>();
    SceneObject& walk = fighter.aiController->object.AddChild("WalkController");
    // Switched off before the animator is added, so that the walk graph does not start together
    // with the fighter.
    walk.SetActive(false);
    walk.Add<Animator>(WalkControllerGraph());
    fighter.aiController->walkController = walk;
}

void BuildFighter(SceneObject& root, const Costume& costume) {
    auto& fighter = root.Add<CharacterControl>();
    fighter.Playable = false;
    fighter.autoAttack = true;
    fighter.animationProgress = root.Add<AnimationProgress>();

    const FighterRig rig = BuildFighterRig(root, costume);
    fighter.SkinnedMeshAnimator = rig.model.Add<Animator>(BodyGraph());
    AddBody(root, fighter);
    AddSensors(root, fighter);
    AddSkill<SuperPunch>(root, "SuperPunch", 0.9f, {0, 1, 1});
    // A radius of 2 about a point 0.5 ahead reaches from 1.5 behind the fighter to 2.5 in front.
    // The punch covers only 0.1 to 1.9 in front.
    AddSkill<SuperWeapon>(root, "SuperWeapon", 2, {0, 0.5f, 0.5f});
    AddSubComponents(root, fighter);
    AddMind(root, fighter);
    // This needs the finished rig, since it collects the mesh renderers under the model once: one
    // added later would neither blink nor show through.
    AddFighterCues(fighter, rig.model);
}

}  // namespace

Template FighterTemplate(std::string name, Costume costume) {
    // The function owns its costume, which therefore outlives this call. Copies of a costume share
    // their meshes, so the fighters made from one template do not each build their own.
    return {std::move(name), [costume = std::move(costume)](SceneObject& root) { BuildFighter(root, costume); }};
}

const std::vector<Template>& RivalTemplates() {
    // Filled on the first call and constant afterwards, so a reference to a template stays valid
    // once it has been handed out.
    static const auto templates = [] {
        std::vector<Template> rivals;
        for (const auto& [name, look] : RivalLooks()) rivals.push_back(FighterTemplate(name, look));
        return rivals;
    }();
    return templates;
}

void BuildFighterManagers() {
    SceneObject& managers = SceneObject::Create("Fighters");
    managers.Add<CharacterManager>();
    managers.Add<AttackManager>();
}

}  // namespace kb
