#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A resumable routine on C++20 coroutines, run frame by frame by a
// RoutineRunner (World::Routines()). Write one as a function returning
// Routine and wait with co_await:
//
//   Routine Blink(SpriteRenderer* sr) {
//       for (;;) {
//           sr->SetAlpha(0);
//           co_await WaitSeconds(0.5f);
//           sr->SetAlpha(1);
//           co_await NextFrame();
//       }
//   }
//
// `co_await OtherRoutine(...)` runs another routine inside this one and goes
// on when it ends. A routine does nothing until it is given to a runner, which
// runs it at once up to its first wait.
//
// Lambdas: a coroutine lambda's captures die with the lambda object, so make
// routines from member functions or free functions taking arguments by value.
class Routine {
public:
    // What the routine waits for between two resumptions.
    struct Wait {
        enum class Kind : uint8_t { Ready, NextFrame, Seconds, UnscaledSeconds, Until };
        Kind kind = Kind::Ready;
        double seconds = 0;         // asked length of a Seconds wait
        double deadline = 0;        // set by the runner when the wait begins
        int64_t frame = 0;          // frame the wait began in
        bool armed = false;         // the runner has set deadline and frame
        std::function<bool()> until;

        static Wait Of(Kind kind, double seconds = 0, std::function<bool()> until = {}) {
            Wait w;
            w.kind = kind;
            w.seconds = seconds;
            w.until = std::move(until);
            return w;
        }
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;  // an awaited routine, owned
        std::exception_ptr error;

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (to the runner or to an awaiting routine).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().child = Release();
        parent.promise().wait = {};
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await NextFrame(): go on in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::Wait::Of(Routine::Wait::Kind::NextFrame); }
    void await_resume() const noexcept {}
};

// co_await WaitSeconds(s): go on once s seconds of game time (scaled by the
// time scale) have passed; never before the next frame. With timeScale 0 it
// waits until time runs again.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Of(Routine::Wait::Kind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// co_await WaitSecondsUnscaled(s): the same in real time, whatever the time scale.
struct WaitSecondsUnscaled {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Of(Routine::Wait::Kind::UnscaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(condition): go on in the first later frame in which
// condition() is true (checked once a frame, in the routine step).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = Routine::Wait::Of(Routine::Wait::Kind::Until, 0, std::move(condition));
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
