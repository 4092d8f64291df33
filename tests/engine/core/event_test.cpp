/*
 * Exercises tracked references, callbacks and events where objects vanish or handlers change
 * during a call. Listeners append to a shared log, so one string shows which handlers ran and in
 * what order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& log) : log(log) {}

    void A() { log += 'a'; }
    // An Event<int> takes this as well as A, which ignores the number.
    void B(int number) { log += std::to_string(number); }

    std::string& log;
};

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    std::string log;
    auto first = std::make_unique<Listener>(log);
    const Ref<Listener> handle = first.get();
    first.reset();
    // Created right after the first is freed, to take over its slot; the old handle must not lead
    // to it.
    const Listener second(log);

    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->A(), MissingReference);
}

TEST(Callback, CannotCaptureWithoutAnOwner) {
    int captured = 0;
    const auto lambda = [&captured] { ++captured; };
    // A capturing lambda needs an owner or an explicit kNoOwner, and this is enforced when
    // compiling.
    static_assert(!std::is_constructible_v<Action, decltype(lambda)>);
    Action(kNoOwner, lambda)();
    EXPECT_EQ(captured, 1);
}

struct Relay : Tracked {
    virtual ~Relay() = default;
    virtual void Hear(std::string text) {
        // The text must outlive the callback that delivered it, since the next line still reads
        // it.
        held = {};  // The running callback goes.
        heard += text;
    }

    Callback<std::string> held;
    std::string heard;
};

struct LoudRelay : Relay {
    void Hear(std::string text) override { Relay::Hear(text + "!"); }
};

TEST(Callback, AMethodMayDropItsOwnCallbackWhileItRunsAndIsCalledAsVirtual) {
    LoudRelay relay;
    // Bound to the base method, yet the override runs and adds the exclamation mark.
    relay.held = {Ref<Relay>(&relay), &Relay::Hear};
    relay.held(std::string(40, 'x'));  // Too long to be kept inside the string itself.

    EXPECT_EQ(relay.heard, std::string(40, 'x') + "!");
    EXPECT_FALSE(relay.held);
}

TEST(Event, RunsDuplicatesInOrderAndRemovesTheLastEqualHandler) {
    std::string log;
    Listener listener(log);
    Listener stranger(log);
    Event<int> event;
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    event.Raise(1);
    event.Remove(&listener, &Listener::A);
    event.Remove(&stranger, &Listener::B);
    event.Raise(2);

    // The first raise gives a1a. Removing one A takes the last, and the stranger's B matches
    // nothing, so the second gives a2.
    EXPECT_EQ(log, "a1aa2");
}

TEST(Event, RaisesOverASnapshotButSkipsTheDead) {
    std::string log;
    Listener removed(log);
    auto destroyed = std::make_unique<Listener>(log);
    auto event = std::make_unique<Event<int>>();
    // Runs first and upsets everything after it. The removed A still runs because it is in the
    // snapshot, the added B is not in it, the destroyed listener is skipped, and the raise
    // outlives its own event.
    event->Add(kNoOwner, [&] {
        event->Remove(&removed, &Listener::A);
        event->Add(&removed, &Listener::B);
        destroyed.reset();
        event.reset();
    });
    event->Add(destroyed.get(), &Listener::B);
    event->Add(&removed, &Listener::A);
    event->Raise(1);

    EXPECT_EQ(log, "a");
}

TEST(Event, AHandlerThatThrowsIsAbandonedAlone) {
    std::string log;
    Listener listener(log);
    Event<> event;
    // Using an empty reference throws; Raise counts the fault and goes on to the next handler.
    event.Add([] { Ref<Listener>()->A(); });
    event.Add(&listener, &Listener::A);
    const int faultsBefore = FaultCount();
    event.Raise();

    EXPECT_EQ(log, "a");
    EXPECT_EQ(FaultCount(), faultsBefore + 1);
}

}  // namespace
}  // namespace engine
