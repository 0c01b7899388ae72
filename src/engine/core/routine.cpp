#include "engine/core/routine.h"

#include "engine/core/frame_time.h"
#include "engine/core/routine_scheduler.h"

namespace kb {

struct RoutineState {
    Routine root;
    Routine::Frame innermost;
    Handle<Component> host;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    RoutineHandle joined;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    std::uint64_t waitTicket = 0;
    bool descending = false;  // It suspended only to enter an inner routine.
    bool executing = false;
    bool stopped = false;
};

namespace {

// Numbers the waits, so that one begun during a pass is not ended by that same pass.
std::uint64_t lastTicket = 0;

void BeginWait(RoutineState& state, Wait wait) {
    constexpr double kRounding = 1e-5;  // Sixty frames of 1/60 s must count as a second.
    const double now = wait.kind == Wait::Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow();
    state.waitKind = wait.kind;
    state.wakeTime = now + wait.seconds - kRounding;
    state.waitFrame = Time::FrameCount();
    state.waitTicket = ++lastTicket;
}

bool IsDue(const RoutineState& state, RoutineScheduler::Moment moment) {
    using Moment = RoutineScheduler::Moment;
    const bool laterFrame = moment == Moment::Frame && Time::FrameCount() > state.waitFrame;
    switch (state.waitKind) {
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
        case Wait::Kind::NextPhysicsStep:
            return moment == Moment::PhysicsStep;
        case Wait::Kind::Seconds:
            return laterFrame && Time::PreciseNow() >= state.wakeTime;
        case Wait::Kind::RealSeconds:
            return laterFrame && Time::PreciseRealNow() >= state.wakeTime;
        case Wait::Kind::NextFrame:
            break;
    }
    return laterFrame && !state.joined.IsRunning();
}

void Release(RoutineState& state) {
    state.stopped = true;
    state.joined = {};
    const Routine ended = std::move(state.root);
}

}  // namespace

bool RoutineHandle::IsRunning() const { return state && !state->stopped; }

void RoutineHandle::Stop() {
    if (!IsRunning()) return;
    const auto kept = state;  // This handle may itself live in the frame that is about to go.
    kept->stopped = true;
    if (!kept->executing) Release(*kept);
}

void Routine::Suspension::await_suspend(Frame frame) const noexcept { BeginWait(*frame.promise().state, wait); }

void Routine::Joining::await_suspend(Frame frame) const noexcept {
    BeginWait(*frame.promise().state, NextFrame());
    frame.promise().state->joined = other;
}

bool Routine::Nesting::await_suspend(Frame outer) const noexcept {
    RoutineState& state = *outer.promise().state;
    inner.promise().state = &state;
    inner.promise().outer = outer;
    state.innermost = inner;
    state.descending = true;
    return true;
}

void Routine::Nesting::await_resume() const {
    if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.frame) return {};
    const auto state = std::make_shared<RoutineState>();
    routine.frame.promise().state = state.get();
    state->innermost = routine.frame;
    state->root = std::move(routine);
    state->host = host;
    std::erase_if(host.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    host.routines.emplace_back(state);
    routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::ResumeDue(Moment moment) {
    const std::uint64_t newestTicket = lastTicket;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineState& state = *routines[i];
        if (!state.stopped && state.waitTicket <= newestTicket && IsDue(state, moment)) Resume(state);
    }
    if (moment == Moment::EndOfFrame) std::erase_if(routines, [](const auto& state) { return state->stopped; });
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.executing = true;
    state.joined = {};
    while (!state.stopped) {
        const Routine::Frame frame = state.innermost;
        frame.resume();
        if (std::exchange(state.descending, false)) continue;
        if (!frame.done()) break;
        state.innermost = frame.promise().outer;
        if (!state.innermost) state.stopped = true;
        if (state.stopped && frame.promise().failure) {
            Errors::Guard(state.host->Name(), [&] { std::rethrow_exception(frame.promise().failure); });
        }
    }
    state.executing = false;
    if (state.stopped) Release(state);
}

}  // namespace kb
