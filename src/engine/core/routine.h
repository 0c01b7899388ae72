#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace kb {

struct RoutineState;

// A started routine. It may be dropped, stopped, or awaited from another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    // Safe on an empty or finished handle, and from inside the routine, which then ends at its next wait.
    void Stop();

private:
    std::shared_ptr<RoutineState> state;
};

// What a routine can `co_await`, besides another Routine (which runs inside it) or a RoutineHandle.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, NextPhysicsStep, Seconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
};
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::NextPhysicsStep}; }
// Game time. No wait ends before the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

// A coroutine that does nothing until it is given to Component::StartRoutine or awaited.
// Take arguments by value, and never make one from a capturing lambda: the captures would not outlive the first wait.
// g++ 12 destroys temporaries twice when a braced aggregate is built inside a `co_await` expression; name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct Nesting {
        Frame inner;
        bool await_ready() const noexcept { return !inner; }
        bool await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };

    struct Joining {
        RoutineHandle other;
        bool await_ready() const noexcept { return !other.IsRunning(); }
        void await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Frame outer;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension await_transform(Wait wait) const { return {wait}; }
        Nesting await_transform(const Routine& inner) const { return {inner.frame}; }
        Joining await_transform(const RoutineHandle& other) const { return {other}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

}  // namespace kb
