/*
 * Decides when a suspended coroutine may go on. Each co_await stores its wait in the promise as a
 * due tick, a due frame, a condition or an inner routine. Advance resumes the body once none of
 * these holds it back.
 */
#include "engine/scene/Routine.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace engine {

using Promise = Routine::promise_type;

Promise::Suspension Promise::await_transform(WaitSeconds wait) {
    // A wait of 0.1 s begun at tick 100 is due at tick 106. The one-frame wait that follows makes
    // even zero seconds suspend.
    wakeTick = Time::Ticks() + CeilToInt(wait.seconds * Time::kTicksPerSecond - Time::kTickTolerance);
    return await_transform(WaitFrames{1});
}

Promise::Suspension Promise::await_transform(WaitFrames wait) {
    wakeFrame = Time::FrameCount() + wait.frames;
    return {wait.frames <= 0};
}

Promise::Suspension Promise::await_transform(const WaitUntil& wait) {
    if (wait.condition()) return {true};
    condition = wait.condition;
    return {false};
}

Promise::Suspension Promise::await_transform(Routine&& routine) {
    // The inner routine runs to its first wait at once; if it finishes there, the outer one goes
    // on without suspending.
    if (routine.Advance()) return {true};
    inner = std::make_unique<Routine>(std::move(routine));
    return {false};
}

Routine::~Routine() {
    if (m_Coroutine) m_Coroutine.destroy();
}

bool Routine::Advance() {
    if (m_Coroutine.done()) return true;
    Promise& wait = m_Coroutine.promise();
    if (Time::Ticks() < wait.wakeTick || Time::FrameCount() < wait.wakeFrame) return false;
    if (wait.condition && !wait.condition()) return false;
    if (wait.inner && !wait.inner->Advance()) return false;
    // Cleared before the resume, because the body may store its next wait here. The due tick and
    // frame have passed, so they need no reset.
    wait.condition = nullptr;
    wait.inner.reset();
    m_Coroutine.resume();
    return m_Coroutine.done();
}

}  // namespace engine
