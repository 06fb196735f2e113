/*
 * Checks how Event calls its handlers and how subscriptions end. Add returns a Connection that
 * owns the subscription, and Subscriptions holds several of them; disconnecting, clearing or
 * dropping the owner removes the handler. Much of the rest is about handlers that change or raise
 * the very event that is calling them.
 */
#include "engine/object/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Connection;
using engine::Event;
using engine::Subscriptions;

namespace {

TEST(EventTest, RaisingWithoutHandlersDoesNothing) {
    Event<int> e;
    e.Raise(1);
    EXPECT_EQ(e.count(), 0u);
}

TEST(EventTest, HandlersRunInSubscriptionOrderWithThePayload) {
    Event<const std::string&, int> e;
    std::vector<std::string> calls;
    // The connections are kept in variables because a handler is released together with its
    // Connection.
    Connection a = e.Add([&](const std::string& s, int n) { calls.push_back("a:" + s + std::to_string(n)); });
    Connection b = e.Add([&](const std::string& s, int n) { calls.push_back("b:" + s + std::to_string(n)); });
    e.Raise("x", 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x7", "b:x7"}));
}

TEST(EventTest, RemovingOneHandlerKeepsTheOthersEvenWhenIdentical) {
    Event<> e;
    int hits = 0;
    auto h = [&] { ++hits; };
    Connection a = e.Add(h);
    Connection b = e.Add(h);
    a.Disconnect();
    e.Raise();
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(a.connected());
}

TEST(EventTest, RaiseInProgressUsesTheListAsItWasWhenItBegan) {
    Event<> e;
    std::vector<std::string> calls;
    std::optional<Connection> late, second;
    Connection first = e.Add([&] {
        calls.push_back("first");
        late = e.Add([&] { calls.push_back("late"); });  // not called in this raise
        second->Disconnect();                            // still called in this raise
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // Without this release the old late handler would be on the list when the next raise begins,
    // and would be called. That raise also runs first again, so it disconnects second a second
    // time, which must do no harm.
    late.reset();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "the late handler was released, second removed";
}

TEST(EventTest, NestedRaiseRunsToCompletionInsideTheOuterOne) {
    Event<int> e;
    std::vector<int> calls;
    Connection c = e.Add([&](int depth) {
        calls.push_back(depth);
        if (depth < 2) e.Raise(depth + 1);
        calls.push_back(-depth);
    });
    e.Raise(0);
    // Each level logs its depth, raises the next one, then logs the negative: 0, 1, 2 going in,
    // -2, -1, 0 coming out.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, -2, -1, 0}));
}

TEST(EventTest, HandlerThatRemovesItselfRunsOnce) {
    Event<> e;
    int hits = 0;
    // Declared before the handler is added, because the lambda refers to it and disconnects it
    // while it is itself running.
    Connection self;
    self = e.Add([&] {
        ++hits;
        self.Disconnect();
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(hits, 1);
}

TEST(EventTest, SubscriptionsReleaseEverythingAndMayOutliveTheEvent) {
    int hits = 0;
    Subscriptions subs;
    {
        Event<> e;
        subs.Add(e, [&] { ++hits; });
        e.Raise();
        subs.Clear();
        e.Raise();
        // Left subscribed on purpose, so that the event is destroyed while subs still holds a
        // connection to it.
        subs.Add(e, [&] { ++hits; });
    }
    subs.Clear();  // the event is gone: nothing happens
    EXPECT_EQ(hits, 1);
}

}  // namespace
