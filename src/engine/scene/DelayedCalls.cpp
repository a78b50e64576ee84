/*
 * Holds calls in a list sorted by descending due tick, so that the next one is taken from the
 * back. Receivers are plain pointers, so a component's calls must be cancelled before it goes
 * away.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Add(Component& receiver, const MethodInfo& method, float delay, float period) {
    // A delay of 0 or less makes the call due at the current tick.
    const double ticks = delay > 0.f ? delay * Time::kTicksPerSecond : 0.f;
    Insert({static_cast<double>(Time::Ticks()) + ticks, 0, &receiver, &method, period});
}

void DelayedCalls::Insert(Call call) {
    call.serial = m_NextSerial++;
    ++call.receiver->m_PendingCalls;
    // Goes in front of calls with the same tick, so the older ones run first: adding 20 to 30, 20,
    // 10 gives 30, new 20, old 20, 10.
    m_Calls.insert(std::ranges::lower_bound(m_Calls, call.dueTick, std::greater(), &Call::dueTick), call);
}

void DelayedCalls::Cancel(Component& receiver, const MethodInfo* method) {
    receiver.m_PendingCalls -= static_cast<int>(std::erase_if(
        m_Calls, [&](const Call& call) { return call.receiver == &receiver && (!method || call.method == method); }));
}

bool DelayedCalls::Contains(const Component& receiver, const MethodInfo* method) const {
    return std::ranges::any_of(m_Calls,
                               [&](const Call& call) { return call.receiver == &receiver && call.method == method; });
}

void DelayedCalls::RunDue() {
    const auto now = static_cast<double>(Time::Ticks());
    const std::uint64_t firstNew = m_NextSerial;
    while (true) {
        // Searched afresh each turn, because the method that ran may have added or cancelled
        // calls.
        const auto next = std::find_if(m_Calls.rbegin(), m_Calls.rend(),
                                       [firstNew](const Call& call) { return call.serial < firstNew; });
        if (next == m_Calls.rend() || next->dueTick > now + Time::kTickTolerance) return;
        Call call = *next;
        m_Calls.erase(std::next(next).base());
        --call.receiver->m_PendingCalls;
        if (call.period > 0.f) {
            // Queued before it runs, so that the method can cancel its own repetition.
            call.dueTick = std::max(now, call.dueTick + call.period * Time::kTicksPerSecond);
            Insert(call);
        }
        call.method->Call(*call.receiver, {});
    }
}

}  // namespace engine
