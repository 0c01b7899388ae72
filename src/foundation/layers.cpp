/*
 * Hands the physics one list of the layer pairs that meet, as solids or as triggers. Each pair
 * stands once, in either order, and Bone is in none.
 */
#include "foundation/layers.h"

#include "engine/physics/physics.h"

namespace kb {

void Layers::ApplyMeetingRules() {
    Physics::SetMeetingLayers({
        // As solids.
        {Unit, Unit},
        {Unit, Ground},
        {Unit, Prop},
        {Prop, Ground},
        {Foot, Ground},
        {WeaponBody, Ground},
        {DeadBody, Ground},
        // As triggers.
        {Hurt, Hit},
        {Hurt, WeaponTrigger},
        {Sensor, Unit},
        {Zone, Unit},
        {PropTrigger, Hit},
        {PropTrigger, WeaponTrigger},
    });
}

}  // namespace kb
