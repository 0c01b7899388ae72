#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/handle.h"

namespace kb {

using Action = std::function<void()>;

// Calls a callback that may be missing.
template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// A multicast callback. A raise calls a snapshot of the subscribers in order of subscription and may be re-entered.
// A subscription ends with its owner, so nobody needs to unsubscribe on destruction.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Mortal* owner, Handler handler) {
        auto next = Without(nullptr);
        next->push_back({owner, std::make_shared<Handler>(std::move(handler))});
        subscribers = std::move(next);
    }

    // `OnHit.Subscribe(this, &Box::Shatter)`. The method takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    // Ends all of this owner's subscriptions.
    void Unsubscribe(const Mortal* owner) { subscribers = Without(owner); }
    void Clear() { subscribers.reset(); }

    void Raise(Args... args) const {
        const auto snapshot = subscribers;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (!subscriber.owner) continue;
            try {
                (*subscriber.handler)(args...);
            } catch (...) {
                Errors::ReportCurrent(subscriber.owner ? subscriber.owner->LogName() : "?");
            }
        }
    }

private:
    struct Subscriber {
        Handle<const Mortal> owner;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Subscriber>;

    std::shared_ptr<List> Without(const Mortal* owner) const {
        auto kept = std::make_shared<List>();
        if (!subscribers) return kept;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.owner && subscriber.owner.Get() != owner) kept->push_back(subscriber);
        }
        return kept;
    }

    std::shared_ptr<const List> subscribers;
};

}  // namespace kb
