#pragma once

#include <vector>

#include "fighters/combat/attack_info.h"

namespace kb {

// The one list of attack records. Finished records stay listed until the next match, and a record that the pool hands
// out again is listed again.
class AttackManager : public Component {
public:
    static inline Handle<AttackManager> Instance;
    std::vector<Handle<AttackInfo>> currentAttacks;

    static std::vector<Handle<AttackInfo>>& CurrentAttacks() { return Instance->currentAttacks; }
    // Ends the fighter's running attacks.
    static void ForceDeregister(const CharacterControl& control);

    void WhenCreated() override;
};

}  // namespace kb
