#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_graph.h"

namespace kb {

class PoseMixer;

// Clips that stand in for a graph's own, by the name of the clip that each replaces. To lay one more over an animator's
// present set, copy that set and add to the copy.
struct ClipOverrides {
    std::string name;
    std::map<std::string, ClipRef> slots;
};

// Plays a state graph on its object's tree. Each frame it advances time, runs the state's behaviours, takes at most one
// transition, and writes the pose. Disabling the component pauses it. Deactivating its object forgets the state,
// without exit calls, and the parameters, so that the graph starts again at its entry.
class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const StateGraph> ownGraph = nullptr);
    ~Animator() override;

    // Ignores the time scale.
    bool realTime = false;
    float speed = 1;

    static constexpr int StringToHash(std::string_view name) { return ParameterId::Hash(name); }

    const std::shared_ptr<const StateGraph>& Graph() const { return graph; }
    // Starts the new graph at its entry. Not for a behaviour of this animator to call.
    void SetGraph(std::shared_ptr<const StateGraph> value);
    const std::shared_ptr<const ClipOverrides>& Overrides() const { return overrides; }
    // Keeps the current state.
    void SetOverrides(std::shared_ptr<const ClipOverrides> value) { overrides = std::move(value); }

    // Without its avatar, the binding to the skeleton, the graph still runs but moves nothing.
    bool HasAvatar() const { return hasAvatar; }
    void ClearAvatar() { hasAvatar = false; }

    float GetFloat(ParameterId id) const;
    int GetInteger(ParameterId id) const { return static_cast<int>(GetFloat(id)); }
    // Also tells whether a trigger is latched.
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetFloat(ParameterId id, float value);
    // One step of an approach that covers most of the way in `dampTime`.
    void SetFloat(ParameterId id, float target, float dampTime, float deltaTime);
    void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    // Latches until a transition consumes it or it is reset.
    void SetTrigger(ParameterId id) { SetBool(id, true); }
    void ResetTrigger(ParameterId id) { SetBool(id, false); }

    // Before the first frame this is the entry state at time 0; without a graph its name is empty.
    StateInfo CurrentState() const;
    bool IsIn(std::string_view stateName) const { return CurrentState().name == stateName; }

    // This animator's behaviours of one type, from all of its states.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& ofState : behaviours) {
            for (const auto& behaviour : ofState) {
                if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
            }
        }
        return found;
    }

    void WhenCreated() override;
    void WhenDisabled() override;

private:
    friend class AnimatorList;
    struct WeightedClip {
        const ClipRef* clip;
        float weight;
    };
    using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

    void Advance(float seconds);
    void Enter(std::size_t index);
    bool Tell(Hook hook);
    const StateTransition* ChooseTransition() const;
    bool Allows(const StateTransition& transition) const;
    void Take(const StateTransition& transition);
    void WeighClips();
    void Weigh(const ClipBlend& blend, float weight);
    void Rewind();

    std::shared_ptr<const StateGraph> graph;
    std::shared_ptr<const ClipOverrides> overrides;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // By state.
    std::vector<std::pair<int, float>> parameters;
    std::vector<WeightedClip> playing;
    std::unique_ptr<PoseMixer> mixer;
    std::size_t state = 0;
    double normalizedTime = 0;
    float length = 1;
    bool entered = false;
    bool hasAvatar = true;
};

}  // namespace kb
