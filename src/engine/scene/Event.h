#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

/// A synchronous multicast notification. A subscription belongs to an object or component and dies with it. Handlers
/// may subscribe, unsubscribe and destroy during a raise; one added meanwhile waits for the next raise.
template <class... Args>
class Event {
public:
    /// `handler` is a method of `owner` or a function object. It takes the event's arguments, or none.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Sweep();
        auto call = [owner, handler]([[maybe_unused]] Args... args) {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                static_cast<void>(owner);
                if constexpr (std::is_invocable_v<Handler, Args...>) {
                    handler(args...);
                } else {
                    handler();
                }
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                (owner->*handler)(args...);
            } else {
                (owner->*handler)();
            }
        };
        m_Subscriptions.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(call)}));
    }

    /// Ends every subscription of `owner`.
    void Remove(const Tracked* owner) {
        for (const auto& subscription : m_Subscriptions)
            if (subscription->owner == owner) subscription->owner = nullptr;
    }

    bool HasHandlers() const {
        for (const auto& subscription : m_Subscriptions)
            if (subscription->owner) return true;
        return false;
    }

    void Raise(Args... args) {
        ++m_Raising;
        for (std::size_t i = 0, count = m_Subscriptions.size(); i < count; ++i)
            if (m_Subscriptions[i]->owner) m_Subscriptions[i]->call(args...);
        --m_Raising;
    }

private:
    struct Subscription {
        Handle<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    void Sweep() {
        if (m_Raising == 0) std::erase_if(m_Subscriptions, [](const auto& entry) { return !entry->owner; });
    }

    std::vector<std::unique_ptr<Subscription>> m_Subscriptions;
    int m_Raising = 0;
};

}  // namespace engine
