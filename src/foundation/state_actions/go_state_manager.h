#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/state_actions/go_action.h"

namespace kb {

struct GOStateData {
    std::string name;
    std::vector<Handle<GOAction>> Actions;
    std::string transitionState;
    float transitionTime = 0;  // Seconds before passing to `transitionState`; below 0 is never.

    void EnterState() const;
    void ExitState() const;
    void UpdateState() const;
};

// Animates objects without an animator graph: named states, each a list of timed actions.
class GOStateManager : public Component {
public:
    // Read once, on creation.
    std::vector<GOStateData> StateDatas;
    bool isPause = false;
    // The names of the new state and of the one before it.
    Event<std::string, std::string> OnStateChanged;

    std::string CurrentState() const { return current ? current->name : ""; }
    // An unknown name leaves no state current.
    void SetCurrentState(const std::string& name);
    const GOStateData* CurrentStateData() const { return current; }
    const GOStateData* GetCurrentStateDataByName(const std::string& name) const;

    void WhenCreated() override;
    void EveryFrame() override;

private:
    std::map<std::string, GOStateData> states;
    const GOStateData* current = nullptr;
    float elapsed = 0;
};

}  // namespace kb
