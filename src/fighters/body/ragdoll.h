#pragma once

#include <string>
#include <vector>

#include "fighters/sub_component.h"

namespace kb {

struct RagdollData {
    bool RagdollTriggered = false;  // Consumed by the next physics step.
    // Falling out of the arena killed the fighter, not a blow: its body drops on as it was moving.
    bool FellOut = false;
    std::vector<Handle<Collider>> BodyParts;     // The colliders that become physical.
    std::vector<Handle<Transform>> BodyPartTfs;  // Those, and the ones with an ignored tag.
};

// Hands a dead fighter's skeleton over to physics, once and for good.
class Ragdoll : public SubComponent {
public:
    std::shared_ptr<RagdollData> ragdollData;
    std::vector<std::string> ignoreTags{"Skill", "DamageDetector"};

    void SetupBodyParts();
    void ProcRagdoll();

    void BeforeFirstFrame() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    bool IsIgnored(const Collider& collider) const;
};

}  // namespace kb
