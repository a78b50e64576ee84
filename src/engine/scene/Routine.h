#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct WaitSeconds {
    float seconds;
};
struct WaitFrames {
    int frames = 1;
};
/// Asks once a frame, for instance whether a request is done.
struct WaitUntil {
    std::function<bool()> condition;
};

/// Work that is spread over frames: a coroutine that `co_await`s one of the waits above or another routine.
/// Component::StartRoutine runs it; it stops when its object is deactivated.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Suspends unless the wait is over already.
        struct Suspension {
            bool over;
            bool await_ready() const { return over; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Suspension await_transform(WaitSeconds wait);
        Suspension await_transform(WaitFrames wait);
        Suspension await_transform(const WaitUntil& wait);
        Suspension await_transform(Routine&& routine);

        std::int64_t wakeTick = 0;
        int wakeFrame = 0;
        std::function<bool()> condition;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    ~Routine();

    /// Runs on to the next wait if the present one is over. True once the routine has finished.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_Coroutine;
};

}  // namespace engine
