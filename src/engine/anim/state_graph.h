#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace kb {

class Animator;

// An animator parameter, given by its name or by the hash of its name. Parameters need no declaring and start at 0.
struct ParameterId {
    constexpr ParameterId(int nameHash) : hash(nameHash) {}
    constexpr ParameterId(std::string_view name) : hash(Hash(name)) {}
    constexpr ParameterId(const char* name) : hash(Hash(name)) {}
    ParameterId(const std::string& name) : hash(Hash(name)) {}

    static constexpr int Hash(std::string_view name) {
        std::uint32_t value = 2166136261u;
        for (const char letter : name) value = (value ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(value);
    }
    int hash;
};

struct StateInfo {
    std::string_view name;
    // In lengths of the state; it grows past 1.
    float normalizedTime = 0;
    float length = 1;
};

// Code that runs with a state. Each animator has its own instance.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*stateInfo*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*stateInfo*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*stateInfo*/) {}
};

// What a state shows: nothing, a clip, or a mix of the two neighbours of a float parameter. Mixed clips keep in phase.
//     ClipBlend("Speed", {{0, idle}, {1, run}})
struct ClipBlend {
    struct Stop;

    ClipBlend();
    ClipBlend(ClipRef only);
    // In rising order of threshold.
    ClipBlend(ParameterId by, std::vector<Stop> ownStops);

    ClipRef clip;
    ParameterId parameter = 0;
    std::vector<Stop> stops;
};

struct ClipBlend::Stop {
    float threshold = 0;
    ClipBlend blend;
};

inline ClipBlend::ClipBlend() = default;
inline ClipBlend::ClipBlend(ClipRef only) : clip(std::move(only)) {}

// A way out of a state, taken when all of its conditions hold.
//     stand.To("Jab").IfEquals("TransitionIndex", 1).Fade(0.05f);   jab.To("Stand").AtEnd();
struct StateTransition {
    enum class Test { Trigger, Equals };
    struct Condition {
        ParameterId parameter;
        Test test;
        float value;
    };

    // Taking the transition consumes the trigger.
    StateTransition& OnTrigger(ParameterId trigger) { return When({trigger, Test::Trigger, 1}); }
    StateTransition& If(ParameterId flag, bool value = true) { return IfEquals(flag, value ? 1 : 0); }
    StateTransition& IfEquals(ParameterId id, int value) { return When({id, Test::Equals, static_cast<float>(value)}); }
    StateTransition& When(Condition condition);
    // From this normalised time on.
    StateTransition& After(float normalizedTime);
    StateTransition& AtEnd() { return After(1); }
    // How long the old pose takes to give way. Behaviours change over at once.
    StateTransition& Fade(float seconds);
    // For an any-state transition: the states that do not take it. Unless listed here, its own target restarts.
    StateTransition& NotFrom(std::vector<std::string> states);

    std::string target;
    std::vector<Condition> conditions;
    std::vector<std::string> excluded;
    float earliest = 0;
    float fade = 0.1f;
};

struct GraphState {
    using BehaviourMaker = std::function<std::unique_ptr<StateBehaviour>()>;

    // Stretches the clips to this many seconds. Otherwise they set the length, and a state without any lasts 1 s.
    GraphState& Lasting(float seconds);
    // Each animator makes its own T from copies of the arguments.
    template <class T, class... Args>
    GraphState& With(Args... args) {
        behaviours.push_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
    // Transitions are tried in the order they were added.
    StateTransition& To(std::string targetState);

    std::string name;
    ClipBlend blend;
    float length = 0;
    std::vector<BehaviourMaker> behaviours;
    std::deque<StateTransition> transitions;
};

// States and the ways between them, shared by any number of animators. References to its parts stay good.
struct StateGraph {
    // The first state added is the entry.
    GraphState& AddState(std::string name, ClipBlend blend = {});
    // Tried before the current state's own, in the order they were added.
    StateTransition& AnyStateTo(std::string targetState);
    // Throws for an unknown name.
    std::size_t IndexOf(std::string_view stateName) const;

    std::deque<GraphState> states;
    std::deque<StateTransition> anyStateTransitions;
};

}  // namespace kb
