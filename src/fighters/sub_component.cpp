/*
 * Ticks the pieces of a fighter in a fixed order. A piece finds its processor among its parents at
 * creation and can take a slot there by type; each pass then runs one operation on the slots it
 * names.
 */
#include "fighters/sub_component.h"

#include "fighters/character_control.h"

namespace kb {

CharacterControl& SubComponent::control() const { return *subComponentProcessor->control; }

void SubComponent::WhenCreated() { subComponentProcessor = object.GetInParent<SubComponentProcessor>(); }

void SubComponent::TakeSlot(SubComponentType type) { subComponentProcessor->ComponentsDic[type] = this; }

void SubComponentProcessor::FixedUpdateSubComponents() {
    using enum SubComponentType;
    RunPass({RAGDOLL, BLOCKING_OBJECTS, COLLISION_SPHERES}, &SubComponent::OnFixedUpdate);
}

void SubComponentProcessor::UpdateSubComponents() {
    RunPass({SubComponentType::MANUAL_INPUT, SubComponentType::DAMAGE_DETECTOR}, &SubComponent::OnUpdate);
}

void SubComponentProcessor::LateUpdateSubComponents() {
    RunPass({SubComponentType::HUD_CAMERA}, &SubComponent::OnLateUpdate);
}

void SubComponentProcessor::RunPass(std::initializer_list<SubComponentType> types, void (SubComponent::*operation)()) {
    // The order is that of the list passed in, not of the map's keys, and types with an empty slot
    // are skipped.
    for (const SubComponentType type : types) {
        const auto slot = ComponentsDic.find(type);
        if (slot != ComponentsDic.end() && slot->second) ((*slot->second).*operation)();
    }
}

}  // namespace kb
