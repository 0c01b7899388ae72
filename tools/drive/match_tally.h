#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kb {

class BreakManager;
class CharacterControl;
class InteractableObject;
class Stage;
class Weapon;

// Counts what happens in one match by watching it, frame by frame, for as long as it exists.
class MatchTally : public Mortal {
public:
    explicit MatchTally(Stage& stage);

    int stageNumber = 0;
    bool won = false;
    double seconds = 0;  // Of play.
    int kills = 0;       // The player's; the rest count everybody.
    int deaths = 0, falls = 0, throws = 0, pickups = 0;
    // Faults: frames with a position that is not a number, ragdolls torn apart or sunk into the ground, and living
    // rivals that kept one place and one state for a long time in play.
    int nans = 0, tears = 0, sinks = 0, stuck = 0;
    float widestGap = 0;  // Of any ragdoll joint, in metres.
    // How often fighters entered each state of their bodies' graphs, and how often things shattered and pickups were
    // taken.
    std::map<std::string, int> entered;
    int shatters = 0, healthItems = 0, crates = 0;

private:
    struct Seen {
        Handle<Weapon> weapon;
        bool dead = false;
        bool torn = false, sunk = false;
        Vec3 stayedAt{};
        std::string stayedIn;
        double stayedSince = 0;
        bool counted = false;  // As stuck, for this stay.
        std::string state;
    };

    void Watch(double now);
    void Watch(CharacterControl& fighter, Seen& last);
    void WatchBody(CharacterControl& fighter, Seen& last);
    void WatchStay(CharacterControl& fighter, Seen& last);
    void WatchThings();
    void Report(const CharacterControl& fighter, std::string_view what);

    std::map<Handle<CharacterControl>, Seen> seen;
    std::map<Handle<BreakManager>, bool> shattered;
    std::map<Handle<InteractableObject>, bool> taken;
    double lastWatched = 0, now = 0;
};

}  // namespace kb
