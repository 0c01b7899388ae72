#pragma once

namespace kb {

class Members;

// What a designer tunes of the picture in a fight, from assets/data/match_look.json.
struct MatchLook {
    // Of the player's fighter where something hides it.
    float playerSeenThroughOpacity = 0.72f;
    // The jolt of the camera when a big blow lands on or from the player: short and small, or it sickens.
    float bigBlowShakeSeconds = 0.25f;
    float bigBlowShakeDegrees = 0.15f;
    int bigBlowShakeSwingsPerSecond = 24;

    void ListMembers(Members& members);
};

const MatchLook& TheMatchLook();

}  // namespace kb
