#pragma once

#include <memory>

namespace kb {

struct StateGraph;

// What a fighter's body does: standing, attacking, reacting, celebrating.
std::shared_ptr<const StateGraph> BodyGraph();
// Where a rival goes: it finds something, then chases or fetches it.
std::shared_ptr<const StateGraph> WalkControllerGraph();

}  // namespace kb
