#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kb {

class CharacterControl;
class Stage;

// A fair player with one finger: it looks at the fight five times a second, goes for the nearest rival or a pickup,
// taps when in reach, and keeps off the edge.
class Bot : public Mortal {
public:
    explicit Bot(Stage& stage);

    bool on = false;
    // Instead of fighting, it walks off the island.
    bool jumps = false;
    const char* LogName() const override { return "the bot"; }

private:
    void BeforeFrame();
    void Decide(const CharacterControl& self);
    Vec3 AroundObstacles(Vec3 position, Vec3 direction);
    void Steer(Vec3 direction);
    void TapAt(Vec2 position);
    void Lift();

    Stage& stage;
    double nextDecision = 0, liftAt = 0;
    std::optional<Vec2> finger;
    bool steering = false;
    Vec3 lastPosition;
    int stuckDecisions = 0;
};

}  // namespace kb
