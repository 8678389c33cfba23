#pragma once
// A multicast event. Handlers added or removed while it is being invoked
// take effect from the next Invoke. Subscriptions holds a listener's
// handlers and takes them off their events when it is cleared or destroyed.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& e : snapshot)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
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
        const auto token = event.Add(std::move(handler));
        removers_.push_back([&event, token] { event.Remove(token); });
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
