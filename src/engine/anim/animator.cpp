/*
 * Runs a state graph for each animator in the scene once per frame. AnimatorList calls Advance,
 * which enters the first state if needed, moves time on, tells the state's behaviours, takes at
 * most one transition and hands the weighted clips to the mixer. Behaviours may deactivate the
 * object in the middle of this, which rewinds the animator. The entered flag is how the later
 * steps notice that and stop.
 */
#include "engine/anim/animator.h"

#include "engine/anim/pose_mixer.h"
#include "engine/core/frame_time.h"
#include "engine/core/roll.h"
#include "engine/core/scene.h"

namespace kb {

class AnimatorList : public Roll<Animator> {
public:
    // Subscribes once for the whole list; animators join it when they are created.
    AnimatorList() {
        Scene::Current().Every(Phase::Animators, [this] {
            ForEachRunning([](Animator& animator) {
                animator.Advance((animator.realTime ? Time::RealDelta() : Time::Delta()) * animator.speed);
            });
        });
    }
};

// The mixer is made first because SetGraph rewinds, and rewinding uses it.
Animator::Animator(std::shared_ptr<const StateGraph> ownGraph) : mixer(std::make_unique<PoseMixer>(transform)) {
    SetGraph(std::move(ownGraph));
}

// Defined here because the header only declares PoseMixer, and the unique_ptr needs the complete
// type to delete it.
Animator::~Animator() = default;

void Animator::WhenCreated() { Scene::Current().Service<AnimatorList>().Join(*this); }

void Animator::WhenDisabled() {
    if (object.IsActiveInHierarchy()) return;
    Rewind();
    parameters.clear();
}

void Animator::SetGraph(std::shared_ptr<const StateGraph> value) {
    // A graph without states counts as none, so wherever a graph is set, state 0 exists.
    graph = value && !value->states.empty() ? std::move(value) : nullptr;
    Rewind();
    behaviours.clear();
    if (!graph) return;
    for (const GraphState& each : graph->states) {
        // Every state gets a list, even an empty one, so behaviours and graph states share one
        // index. The instances belong to this animator alone.
        behaviours.emplace_back();
        for (const auto& make : each.behaviours) behaviours.back().push_back(make());
    }
}

void Animator::Rewind() {
    entered = false;
    state = 0;
    normalizedTime = 0;
    mixer->BeginFade(0);
}

// A parameter never set reads as 0, and so as false or an unlatched trigger.
float Animator::GetFloat(ParameterId id) const {
    for (const auto& [hash, value] : parameters) {
        if (hash == id.hash) return value;
    }
    return 0;
}

void Animator::SetFloat(ParameterId id, float value) {
    for (auto& [hash, stored] : parameters) {
        if (hash != id.hash) continue;
        stored = value;
        return;
    }
    parameters.emplace_back(id.hash, value);
}

void Animator::SetFloat(ParameterId id, float target, float dampTime, float deltaTime) {
    // Exponential approach: with dampTime and deltaTime both 0.1, a step from 0 to 1 gives about
    // 0.63. Two half steps give the same as one whole step, so the frame rate does not change the
    // curve. A dampTime of 0 jumps to the target.
    const float next = dampTime > 0 ? Lerp(GetFloat(id), target, 1 - std::exp(-deltaTime / dampTime)) : target;
    // Arriving lets a blend drop the clip that it is leaving.
    SetFloat(id, std::abs(next - target) < 1e-3f ? target : next);
}

StateInfo Animator::CurrentState() const {
    if (!graph) return {};
    return {graph->states[state].name, static_cast<float>(normalizedTime), length};
}

void Animator::Advance(float seconds) {
    if (!graph) return;
    if (!entered) Enter(0);
    // An enter hook may have deactivated the object, which clears the flag again.
    if (!entered) return;

    // Parameters may have changed since the last frame, and the length that turns seconds into
    // normalized time depends on them: 0.5 seconds of a length of 2 adds 0.25.
    WeighClips();
    normalizedTime += seconds / length;
    if (!Tell(&StateBehaviour::OnStateUpdate)) return;
    if (const StateTransition* transition = ChooseTransition()) Take(*transition);
    if (!entered || !hasAvatar) return;

    // Weighed again because the hooks may have changed parameters or overrides, and a transition
    // the state. This also renews the clip pointers before they are used.
    WeighClips();
    for (const auto& [clip, weight] : playing) mixer->Add(*clip, static_cast<float>(normalizedTime), weight);
    mixer->Write(seconds);
}

void Animator::Enter(std::size_t index) {
    state = index;
    normalizedTime = 0;
    entered = true;
    // Sets the length before the enter hooks receive it in their state info.
    WeighClips();
    Tell(&StateBehaviour::OnStateEnter);
}

// False when a behaviour has deactivated the object, which ends the state.
bool Animator::Tell(Hook hook) {
    const StateInfo info = CurrentState();
    for (const auto& behaviour : behaviours[state]) {
        Errors::Guard(Name(), [&] { (*behaviour.*hook)(*this, info); });
        if (!entered) return false;
    }
    return true;
}

// Transitions from any state go first, and within a list the earlier one wins. An any-state
// transition is skipped in the states it excludes by name.
const StateTransition* Animator::ChooseTransition() const {
    const GraphState& current = graph->states[state];
    for (const StateTransition& transition : graph->anyStateTransitions) {
        if (Allows(transition) && std::ranges::count(transition.excluded, current.name) == 0) return &transition;
    }
    for (const StateTransition& transition : current.transitions) {
        if (Allows(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::Allows(const StateTransition& transition) const {
    // Normalized time is not wrapped, so 0.9 opens the transition at 90% of the first cycle and it
    // stays open in later ones.
    if (static_cast<float>(normalizedTime) < transition.earliest) return false;
    return std::ranges::all_of(transition.conditions, [this](const StateTransition::Condition& condition) {
        // The comparison is exact. With no conditions, the time alone decides.
        return GetFloat(condition.parameter) == condition.value;
    });
}

void Animator::Take(const StateTransition& transition) {
    // Triggers are consumed before the exit and enter hooks, so one that a hook sets stays latched
    // for a later frame.
    for (const StateTransition::Condition& condition : transition.conditions) {
        if (condition.test == StateTransition::Test::Trigger) ResetTrigger(condition.parameter);
    }
    const std::size_t target = graph->IndexOf(transition.target);
    if (!Tell(&StateBehaviour::OnStateExit)) return;
    mixer->BeginFade(transition.fade);
    Enter(target);
}

void Animator::WeighClips() {
    const GraphState& current = graph->states[state];
    playing.clear();
    Weigh(current.blend, 1);
    // Mixing the rates, and not the lengths, keeps a short cycle brisk beside a long one.
    float rate = 0;
    // Clips of 1 and 3 seconds at half weight each give a rate of 0.5 + 0.167 and so a length of
    // 1.5, not 2. The floor avoids dividing by a zero length.
    for (const auto& [clip, weight] : playing) rate += weight / std::max((*clip)->length, 1e-4f);
    // A length given by the state wins. With no clips it is 1, so Advance can always divide by it.
    length = current.length > 0 ? current.length : rate > 0 ? 1 / rate : 1;
}

void Animator::Weigh(const ClipBlend& blend, float weight) {
    if (weight <= 0) return;
    if (blend.clip) {
        const ClipRef* clip = &blend.clip;
        if (overrides) {
            const auto slot = overrides->slots.find(blend.clip->name);
            // An empty replacement leaves the graph's own clip in place.
            if (slot != overrides->slots.end() && slot->second) clip = &slot->second;
        }
        playing.push_back({clip, weight});
    }
    if (blend.stops.empty()) return;

    const float value = GetFloat(blend.parameter);
    // Needs stops in ascending order. With stops at 0, 1 and 3, a value of 2 gives half the weight
    // to each of the last two. Outside the range the nearest stop takes it all, and a stop with no
    // share is dropped by the weight test above.
    const auto above = std::ranges::upper_bound(blend.stops, value, {}, &ClipBlend::Stop::threshold);
    if (above == blend.stops.begin()) return Weigh(above->blend, weight);
    const ClipBlend::Stop& below = above[-1];
    if (above == blend.stops.end()) return Weigh(below.blend, weight);
    const float share = InverseLerp(below.threshold, above->threshold, value);
    Weigh(below.blend, weight * (1 - share));
    Weigh(above->blend, weight * share);
}

}  // namespace kb
