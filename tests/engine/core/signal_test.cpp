/*
 * Connects lambdas and Receiver objects to signals, emits, and compares the recorded calls. Most
 * of the tests change the signal while it is emitting: slots disconnect others, add new ones, free
 * receivers, emit again or destroy the signal. Together they fix the rule that a slot removed
 * during an emission is skipped, and one added during it waits for the next.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::ConnectFlags;
using engine::Object;
using engine::Signal;

// Deriving from Object is what lets a signal drop the connection when the receiver is destroyed.
struct Receiver : Object {
    std::vector<int> got;
    void take(int value) { got.push_back(value); }
};

TEST(Signal, SlotsRunInConnectionOrder) {
    Signal<int> signal;
    std::vector<int> order;
    signal.connect([&](int v) { order.push_back(v * 10 + 1); });
    signal.connect([&](int v) { order.push_back(v * 10 + 2); });
    signal.emit(3);
    EXPECT_EQ(order, (std::vector<int>{31, 32}));
}

TEST(Signal, AConnectionDiesWithItsReceiver) {
    Signal<int> signal;
    auto receiver = std::make_unique<Receiver>();
    signal.connect(*receiver, &Receiver::take);
    EXPECT_TRUE(signal.is_connected(*receiver));
    signal.emit(1);
    EXPECT_EQ(receiver->got, std::vector<int>{1});
    receiver.reset();
    EXPECT_EQ(signal.connection_count(), 0u);
    signal.emit(2);  // must not touch the freed receiver (ASan watches)
}

TEST(Signal, OneShotConnectionsRunOnce) {
    Signal<> signal;
    int calls = 0;
    auto connection = signal.connect([&] { ++calls; }, ConnectFlags::ONE_SHOT);
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(connection.connected());
}

TEST(Signal, ASlotMayDisconnectALaterSlotMidEmit) {
    Signal<> signal;
    int later_calls = 0;
    engine::Connection later;
    signal.connect([&] { later.disconnect(); });
    // The first slot holds later by reference, so it sees the connection assigned here, after that
    // slot was connected.
    later = signal.connect([&] { ++later_calls; });
    signal.emit();
    EXPECT_EQ(later_calls, 0);
}

TEST(Signal, ASlotConnectedMidEmitRunsFromTheNextEmission) {
    Signal<> signal;
    int added_calls = 0;
    bool added = false;
    signal.connect([&] {
        if (!added) {
            added = true;
            // The added flag limits this to the first emission. Without it the second emit would
            // connect 100 more.
            for (int i = 0; i < 100; ++i) signal.connect([&] { ++added_calls; });  // forces the store to grow
        }
    });
    signal.emit();
    EXPECT_EQ(added_calls, 0);
    signal.emit();
    EXPECT_EQ(added_calls, 100);
}

TEST(Signal, ASlotMayFreeItsOwnReceiverMidEmit) {
    Signal<int> signal;
    auto first = std::make_unique<Receiver>();
    auto second = std::make_unique<Receiver>();
    Receiver* second_raw = second.get();
    // The slot frees the receiver it is bound to and then the next one in line. The emission must
    // survive the first and skip the second, whose take() would write into freed memory.
    signal.connect(*first, [&](int) {
        first.reset();
        second.reset();
    });
    signal.connect(*second_raw, &Receiver::take);
    signal.emit(7);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(signal.connection_count(), 0u);
}

TEST(Signal, ASlotMayDestroyTheSignalItself) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    // Destroys the signal while its emit() is still on the call stack; emit must return without
    // touching the members of the signal again.
    signal->connect([&] { signal.reset(); });
    signal->connect([&] { ++after; });
    signal->emit();
    EXPECT_EQ(after, 0);
}

TEST(Signal, ReentrantEmissionReachesEverySlot) {
    Signal<int> signal;
    std::vector<int> seen;
    signal.connect([&](int depth) {
        seen.push_back(depth);
        if (depth < 3) signal.emit(depth + 1);
    });
    signal.connect([&](int depth) { seen.push_back(100 + depth); });
    signal.emit(1);
    // Each nested emit finishes before the outer one reaches its second slot. The first slot
    // records 1, 2, 3 on the way in, then the second slot records 103, 102, 101 on the way out.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 103, 102, 101}));
}

TEST(Signal, ScopedConnectionDisconnectsAtScopeEnd) {
    Signal<> signal;
    int calls = 0;
    {
        engine::ScopedConnection scoped = signal.connect([&] { ++calls; });
        signal.emit();
    }
    signal.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, DisconnectingAReceiverCutsOnlyItsConnections) {
    Signal<int> signal;
    Receiver a, b;
    signal.connect(a, &Receiver::take);
    signal.connect(b, &Receiver::take);
    signal.disconnect(a);
    signal.emit(5);
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(b.got, std::vector<int>{5});
    EXPECT_FALSE(signal.is_connected(a));
}

}  // namespace
