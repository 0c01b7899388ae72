#pragma once

#include <map>
#include <string>

#include "foundation/singleton.h"

namespace kb {

// The parameters of a fighter's body animator, each named as its value is.
enum class TransitionParameter {
    Speed = 0,
    Falling = 10,
    Attack = 100,
    TransitionIndex = 200,
    RandomAttack = 300,
    PowerUp = 400,
    Hit = 500,
    Victory = 600,
    Knockback = 700,
    Knockdown = 800,
    Defeat = 900,
    RandomMotion = 1000,
    RandomStandUp = 1100,
    RandomVictory = 1200,
    Appear = 1300,
    AppearNoDelay = 1301
};
// The bools of a fighter's walk controller.
enum class AI_Walk_Transitions { start_walking, start_finding, start_move_to_item, end_finding, end_move_to_item };

std::string ToText(TransitionParameter parameter);
std::string ToText(AI_Walk_Transitions parameter);

// The animator hashes of those names, worked out once.
class HashManager : public Singleton<HashManager> {
public:
    std::map<TransitionParameter, int> dicMainParams;
    std::map<AI_Walk_Transitions, int> dicAITrans;

    static const std::map<TransitionParameter, int>& DicMainParams();
    static const std::map<AI_Walk_Transitions, int>& DicAITrans();

    void WhenCreated() override;
};

inline int HashOf(TransitionParameter parameter) { return HashManager::DicMainParams().at(parameter); }
inline int HashOf(AI_Walk_Transitions parameter) { return HashManager::DicAITrans().at(parameter); }

}  // namespace kb
