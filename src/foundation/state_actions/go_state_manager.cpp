/*
 * Runs a machine of named states whose actions are entered, updated and left together. The states
 * are copied into a map on creation, and `current` points into that map, so entries must not be
 * removed while it is in use. Each frame first makes a transition that is due, then updates
 * whichever state is current.
 */
#include "foundation/state_actions/go_state_manager.h"

#include <stdexcept>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace kb {

void GOStateData::EnterState() const {
    for (const Handle<GOAction>& action : Actions) action->OnEnterState();
}

void GOStateData::ExitState() const {
    for (const Handle<GOAction>& action : Actions) action->OnExitState();
}

void GOStateData::UpdateState() const {
    for (const Handle<GOAction>& action : Actions) {
        // An event raised by an earlier action may change the state in the middle of this loop;
        // the remaining actions have then been left and are skipped.
        if (action->ActionInProcess) action->OnUpdateState();
    }
}

void GOStateManager::WhenCreated() {
    for (const GOStateData& state : StateDatas) {
        if (!states.emplace(state.name, state).second)
            throw std::runtime_error("State '" + state.name + "' is duplicate!");
    }
}

void GOStateManager::EveryFrame() {
    if (!current || current->name.empty() || isPause) return;
    if (!current->transitionState.empty() && current->transitionTime >= 0) {
        if (current->transitionTime <= elapsed) SetCurrentState(current->transitionState);
        elapsed += Time::Delta();
    }
    // Tested again because a transition to an unknown name has just left no state current.
    if (current) current->UpdateState();
}

const GOStateData* GOStateManager::GetCurrentStateDataByName(const std::string& name) const {
    if (const auto found = states.find(name); found != states.end()) return &found->second;
    Log::Info("Cannot found state '" + name + "'!");
    return nullptr;
}

void GOStateManager::SetCurrentState(const std::string& name) {
    if (current && current->name == name) return;
    isPause = false;
    const GOStateData* next = GetCurrentStateDataByName(name);
    // Replaced before the exit and entry calls, so listeners that ask for the current state during
    // either get the new one.
    const GOStateData* last = std::exchange(current, next);
    if (!next) return;
    if (last) last->ExitState();
    next->EnterState();
    elapsed = 0;
    OnStateChanged.Raise(next->name, last ? last->name : "");
}

}  // namespace kb
