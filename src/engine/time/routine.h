#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/coroutine_support.h"

namespace engine {

struct RoutineState;

// A timed behaviour written as a coroutine: `Routine Blink() { ...; co_await WaitForSeconds(1); ... }`.
// Started by Component::StartCoroutine, or awaited by another routine (`co_await Child();`), in which case
// the child runs at once and the parent resumes when it ends. Every wait lasts at least one frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // What the innermost running frame waits for before it is resumed.
    struct Wait {
        enum class Kind { Frame, ScaledTime, RealTime, Until, While };
        Kind kind = Kind::Frame;
        double wakeAt = 0;
        std::function<bool()> condition;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Handle parent;
        RoutineState* root = nullptr;
        Wait wait;
        std::exception_ptr error;
    };

    // Awaiting a routine inside another: the child starts now; its wait is the parent's wait.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    ChildAwaiter operator co_await() && noexcept { return {handle}; }
    bool done() const { return !handle || handle.done(); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// A handle to a started routine, used to stop it; it does not keep the routine alive.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    // True while the routine has neither finished nor been stopped.
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state;
};

// Awaitables. Scaled waits stand still while the time scale is 0; real-time waits do not.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase (from the next frame on) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase (from the next frame on) in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
