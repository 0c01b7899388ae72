#pragma once

#include <memory>

#include "data/user_base.h"

namespace kb {

struct Sprite;
enum class AILevel;

// The identity and score of one fighter, the player's included.
struct FakeUserData : UserBase {
    std::shared_ptr<Sprite> avatar;
    int rank = 0;
    // The spawn point of a rival; 0 for the player.
    int index = 0;
    float star = 0;
    int level = 0;
    int kill = 0;
    bool isUser = false;
    // Game time of the latest death.
    float deadAtTime = 0;
    float score = 0;
    AILevel aiLevel{};

    bool EqualTo(const FakeUserData& other) const;
    // Takes the other's progress in the match and keeps its own identity.
    FakeUserData& Copy(const std::shared_ptr<FakeUserData>& other);
};

}  // namespace kb
