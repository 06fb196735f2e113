#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An RAII token for one handler on one event: destroying it (or Disconnect) removes exactly that handler.
// It may outlive the event; it then does nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> remover) : remove(std::move(remover)) {}
    Connection(Connection&& other) noexcept : remove(std::exchange(other.remove, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            remove = std::exchange(other.remove, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (!remove) return;
        auto r = std::exchange(remove, nullptr);
        r();
    }
    bool connected() const { return static_cast<bool>(remove); }

private:
    std::function<void()> remove;
};

// An ordered list of handlers. Raise calls them synchronously in subscription order with the list as it
// was when the raise began: handlers added or removed meanwhile take effect from the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Appends a handler; keep the returned token for as long as the handler may be called.
    [[nodiscard]] Connection Add(Handler handler) {
        std::uint64_t id = core->nextId++;
        auto next = std::make_shared<std::vector<Slot>>(*core->slots);
        next->push_back({id, std::move(handler)});
        core->slots = std::move(next);
        return Connection([weak = std::weak_ptr<Core>(core), id] {
            if (auto c = weak.lock()) c->Remove(id);
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Slot>> snapshot = core->slots;
        for (const Slot& s : *snapshot) s.handler(args...);
    }

    size_t count() const { return core->slots->size(); }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
    };
    struct Core {
        std::shared_ptr<const std::vector<Slot>> slots = std::make_shared<std::vector<Slot>>();
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) {
            auto next = std::make_shared<std::vector<Slot>>();
            for (const Slot& s : *slots)
                if (s.id != id) next->push_back(s);
            slots = std::move(next);
        }
    };
    std::shared_ptr<Core> core = std::make_shared<Core>();
};

// The handlers a component holds on events; all are removed when it is cleared or destroyed, so an event
// never calls a component that no longer exists.
class Subscriptions {
public:
    template <class... Args, class F>
    void Add(Event<Args...>& event, F&& handler) {
        connections.push_back(event.Add(typename Event<Args...>::Handler(std::forward<F>(handler))));
    }
    void Clear() { connections.clear(); }
    bool empty() const { return connections.empty(); }

private:
    std::vector<Connection> connections;
};

}  // namespace engine
