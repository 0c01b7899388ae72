/*
 * Builds a state graph through chained calls. Adding a state or transition returns the new
 * element, and its setters return it again for further settings. Targets are kept as names, so a
 * transition may be written before the state it leads to.
 */
#include "engine/anim/state_graph.h"

#include <stdexcept>

namespace kb {

ClipBlend::ClipBlend(ParameterId by, std::vector<Stop> ownStops) : parameter(by), stops(std::move(ownStops)) {}

StateTransition& StateTransition::When(Condition condition) {
    conditions.push_back(condition);
    return *this;
}

StateTransition& StateTransition::After(float normalizedTime) {
    earliest = normalizedTime;
    return *this;
}

StateTransition& StateTransition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

StateTransition& StateTransition::NotFrom(std::vector<std::string> states) {
    // Repeated calls add to the list, whereas a second After or Fade replaces the first value.
    excluded.insert(excluded.end(), states.begin(), states.end());
    return *this;
}

GraphState& GraphState::Lasting(float seconds) {
    length = seconds;
    return *this;
}

StateTransition& GraphState::To(std::string targetState) {
    return transitions.emplace_back(StateTransition{std::move(targetState)});
}

GraphState& StateGraph::AddState(std::string name, ClipBlend blend) {
    // Growing a deque at its end leaves references to its elements valid, so callers can hold one
    // state while adding others.
    return states.emplace_back(GraphState{std::move(name), std::move(blend)});
}

StateTransition& StateGraph::AnyStateTo(std::string targetState) {
    return anyStateTransitions.emplace_back(StateTransition{std::move(targetState)});
}

std::size_t StateGraph::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &GraphState::name);
    // Of two states with the same name, the first added is found.
    if (found == states.end()) throw std::out_of_range("The graph has no state " + std::string(stateName));
    return static_cast<std::size_t>(found - states.begin());
}

}  // namespace kb
