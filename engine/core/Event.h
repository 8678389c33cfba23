#pragma once
// A multicast event. Handlers added or removed while it is being invoked
// take effect from the next Invoke. Subscriptions holds a listener's
// handlers and takes them off their events when it is cleared or destroyed;
// an event that went first (a scene's, with its owner) leaves nothing to
// take off.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Event() = default;
    // An event belongs to its owner: a copy would share or drop its handlers.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Token Add(Handler handler) {
        state_->handlers.push_back({++state_->lastToken, std::move(handler)});
        return state_->lastToken;
    }
    void Remove(Token token) { Erase(*state_, token); }
    void Clear() { state_->handlers.clear(); }
    size_t Count() const { return state_->handlers.size(); }

    void Invoke(Args... args) const {
        auto snapshot = state_->handlers;
        for (auto& e : snapshot)
            if (e.handler) e.handler(args...);
    }

    // Takes `token` off this event, if the event still exists when called.
    std::function<void()> Remover(Token token) const {
        return [weak = std::weak_ptr<State>(state_), token] {
            if (auto state = weak.lock()) Erase(*state, token);
        };
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    struct State {
        std::vector<Entry> handlers;
        Token lastToken = 0;
    };
    static void Erase(State& state, Token token) {
        std::erase_if(state.handlers, [token](const Entry& e) { return e.token == token; });
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The handlers one listener added, taken off again in one call (a component
// clears it in OnDestroy, so no handler outlives its owner).
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args>
    void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        removers_.push_back(event.Remover(event.Add(std::move(handler))));
    }
    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }
    size_t Count() const { return removers_.size(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace engine
