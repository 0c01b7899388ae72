#pragma once

#include <map>

#include "engine/core/handle.h"

namespace kb {

class CharacterControl;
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

private:
    struct Seen {
        Handle<Weapon> weapon;
        bool dead = false;
    };

    void Watch(double now);
    void Watch(CharacterControl& fighter, Seen& last);

    std::map<Handle<CharacterControl>, Seen> seen;
    double lastWatched = 0;
};

}  // namespace kb
