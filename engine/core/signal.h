#pragma once
// Signals: a source of events that others connect to. The owner keeps the
// Signal private and hands out its connect side, a Sink, so that only the
// owner emits.
//
// Rules:
// - Slots run in connection order.
// - A connection made with a receiver dies with the receiver.
// - Emitting is safe while slots connect, disconnect, or free their own
//   receiver, and even when a slot destroys the signal itself: slots are
//   never erased mid-emit, only marked, and swept afterwards.
// - A slot connected during an emission first runs on the next emission.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace engine {

enum class ConnectFlags { NONE = 0, ONE_SHOT = 1 };

namespace detail {
class SignalStateBase {
public:
    virtual ~SignalStateBase() = default;
    virtual void disconnect(std::uint64_t slot_id) = 0;
    virtual bool is_connected(std::uint64_t slot_id) const = 0;
};
}  // namespace detail

// A handle to one connection; copying it shares the handle, not the slot.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalStateBase> state, std::uint64_t slot_id)
        : _state(std::move(state)), _slot_id(slot_id) {}
    void disconnect() {
        if (auto state = _state.lock()) state->disconnect(_slot_id);
        _state.reset();
    }
    bool connected() const {
        auto state = _state.lock();
        return state && state->is_connected(_slot_id);
    }

private:
    std::weak_ptr<detail::SignalStateBase> _state;
    std::uint64_t _slot_id = 0;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::move(other._connection)) {
        other._connection = {};
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.disconnect();
            _connection = std::move(other._connection);
            other._connection = {};
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { _connection.disconnect(); }
    void disconnect() { _connection.disconnect(); }
    bool connected() const { return _connection.connected(); }

private:
    Connection _connection;
};

template <class... Args>
class Signal;

// The connect side of a signal.
template <class... Args>
class Sink {
public:
    using Slot = std::function<void(Args...)>;

    // A connection that lives until it is disconnected or the signal goes.
    Connection connect(Slot slot, ConnectFlags flags = ConnectFlags::NONE) {
        return _state->add(std::move(slot), {}, false, flags);
    }
    // A connection that also dies with `receiver`.
    Connection connect(const Object& receiver, Slot slot, ConnectFlags flags = ConnectFlags::NONE) {
        return _state->add(std::move(slot), receiver.life(), true, flags);
    }
    template <class R>
    requires std::is_base_of_v<Object, R> Connection connect(R& receiver, void (R::*method)(Args...),
                                                             ConnectFlags flags = ConnectFlags::NONE) {
        R* target = &receiver;
        return connect(
            receiver, [target, method](Args... args) { (target->*method)(args...); }, flags);
    }

    // True while some live connection is bound to `receiver`.
    bool is_connected(const Object& receiver) const { return _state->bound_to(receiver.life()); }
    // Cuts every connection bound to `receiver`.
    void disconnect(const Object& receiver) { _state->disconnect_receiver(receiver.life()); }
    // Live connections.
    std::size_t connection_count() const { return _state->live_count(); }

protected:
    struct State final : detail::SignalStateBase {
        struct Entry {
            std::uint64_t id;
            Slot slot;
            std::weak_ptr<const void> receiver;
            bool bound;
            bool one_shot;
            bool dead = false;
            bool receiver_gone() const { return bound && receiver.expired(); }
        };
        std::deque<Entry> entries;
        std::uint64_t next_id = 1;
        int emitting = 0;
        bool destroyed = false;
        bool needs_sweep = false;
        std::weak_ptr<State> self;

        Connection add(Slot slot, std::weak_ptr<const void> receiver, bool bound, ConnectFlags flags) {
            std::uint64_t id = next_id++;
            entries.push_back({id, std::move(slot), std::move(receiver), bound, flags == ConnectFlags::ONE_SHOT});
            return Connection(self, id);
        }
        void disconnect(std::uint64_t slot_id) override {
            for (auto& entry : entries)
                if (entry.id == slot_id) kill(entry);
            sweep();
        }
        bool is_connected(std::uint64_t slot_id) const override {
            for (const auto& entry : entries)
                if (entry.id == slot_id) return !entry.dead && !entry.receiver_gone();
            return false;
        }
        static bool same_owner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
            return !a.owner_before(b) && !b.owner_before(a);
        }
        bool bound_to(const std::weak_ptr<const void>& receiver) const {
            for (const auto& entry : entries)
                if (!entry.dead && entry.bound && !entry.receiver_gone() && same_owner(entry.receiver, receiver))
                    return true;
            return false;
        }
        void disconnect_receiver(const std::weak_ptr<const void>& receiver) {
            for (auto& entry : entries)
                if (entry.bound && same_owner(entry.receiver, receiver)) kill(entry);
            sweep();
        }
        std::size_t live_count() const {
            std::size_t count = 0;
            for (const auto& entry : entries) count += !entry.dead && !entry.receiver_gone();
            return count;
        }
        void kill(Entry& entry) {
            entry.dead = true;
            needs_sweep = true;
        }
        // Erases dead entries, but never while an emission walks them.
        void sweep() {
            if (emitting > 0 || !needs_sweep) return;
            std::erase_if(entries, [](const Entry& e) { return e.dead || e.receiver_gone(); });
            needs_sweep = false;
        }
    };

    Sink() : _state(std::make_shared<State>()) { _state->self = _state; }
    ~Sink() = default;
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    std::shared_ptr<State> _state;

    friend class Signal<Args...>;
};

template <class... Args>
class Signal : public Sink<Args...> {
public:
    Signal() = default;
    ~Signal() { this->_state->destroyed = true; }

    Sink<Args...>& sink() { return *this; }

    void emit(Args... args) const {
        // Holding the state keeps the entries valid even if a slot destroys this signal.
        std::shared_ptr<typename Sink<Args...>::State> state = this->_state;
        ++state->emitting;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count && !state->destroyed; ++i) {
            auto& entry = state->entries[i];
            if (entry.dead) continue;
            if (entry.receiver_gone()) {
                state->kill(entry);
                continue;
            }
            if (entry.one_shot) state->kill(entry);
            entry.slot(args...);
        }
        --state->emitting;
        state->sweep();
    }
};

}  // namespace engine
