#pragma once

#include <memory>

#include "engine/physics/joint.h"

class btRigidBody;
class btTypedConstraint;

namespace kb {

struct BodyRecord;

// The world's view of one joint.
struct JointRecord {
    explicit JointRecord(Joint& owner);
    ~JointRecord();

    // Without a dynamic `heldBy`, the limb hangs from a stand-in for the connected transform.
    void Connect(BodyRecord& ownLimb, BodyRecord* heldBy);
    void Disconnect();
    void BeforeStep();
    void Project();

    Handle<Joint> joint;
    BodyRecord* limb = nullptr;
    BodyRecord* holder = nullptr;
    std::unique_ptr<btRigidBody> standIn;
    std::unique_ptr<btTypedConstraint> constraint;

private:
    Vec3 pivot;  // From the holder's origin, at world scale.
};

}  // namespace kb
