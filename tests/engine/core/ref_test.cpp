/*
 * Compares TrackedCast with dynamic_cast over classes that place the same interface at different
 * offsets, twice, or not at all. Objects of each class are cast in two rounds, so both the first
 * cast and the remembered result are checked, and a second test does the same through handles.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};

struct Other {
    virtual ~Other() = default;
    // Pushes Listener further back in HearingLater, so an offset remembered for another class
    // would give a wrong pointer.
    double padding[3] = {};
};

struct Plain : Tracked {};
struct Hearing : Tracked, Listener {};
// The same interface further into the object, and a subclass of one that was already cast.
struct HearingLater : Tracked, Other, Listener {};
struct HearingMore : Hearing, Other {};
// Listener twice: not one Listener, so not cast to one.
struct Twice : Hearing {
    struct Inner : Listener {
    } inner;
};
// Has a Listener from each of its two bases, so a cast to Listener is ambiguous and gives null.
struct Ambiguous : Hearing, Twice::Inner {};
// A final class as a cast target, which no other class here can match.
struct Sealed final : Tracked, Other {};

TEST(TrackedCast, GivesWhatADynamicCastGivesForEachClassOnceItsFirstCastIsRemembered) {
    std::vector<std::unique_ptr<Tracked>> things;
    // Six classes twice make twelve objects: index 2 is the first HearingLater, 4 the first
    // Ambiguous and 8 the second HearingLater.
    for (int round = 0; round < 2; ++round) {  // The second round reads what the first remembered.
        things.push_back(std::make_unique<Hearing>());
        things.push_back(std::make_unique<Plain>());
        things.push_back(std::make_unique<HearingLater>());
        things.push_back(std::make_unique<HearingMore>());
        things.push_back(std::make_unique<Ambiguous>());
        things.push_back(std::make_unique<Sealed>());
    }
    for (const auto& thing : things) {
        const Tracked& each = *thing;
        SCOPED_TRACE(typeid(each).name());
        // Checks the address, not just success, since a base inside the object may start at
        // another address than the object.
        EXPECT_EQ(TrackedCast<Listener>(thing.get()), dynamic_cast<Listener*>(thing.get()));
        EXPECT_EQ(TrackedCast<Other>(thing.get()), dynamic_cast<Other*>(thing.get()));
        EXPECT_EQ(TrackedCast<Hearing>(thing.get()), dynamic_cast<Hearing*>(thing.get()));
        EXPECT_EQ(TrackedCast<Sealed>(thing.get()), dynamic_cast<Sealed*>(thing.get()));
    }
    EXPECT_NE(TrackedCast<Listener>(things[2].get()), nullptr);
    EXPECT_EQ(TrackedCast<Listener>(things[4].get()), nullptr);
    EXPECT_EQ(TrackedCast<Listener>(static_cast<Tracked*>(nullptr)), nullptr);

    // Writes through the remembered cast and reads back through dynamic_cast.
    TrackedCast<Listener>(things[8].get())->heard = 3;  // The pointer is the object's own part.
    EXPECT_EQ(dynamic_cast<Listener*>(things[8].get())->heard, 3);
}

TEST(TrackedCast, AHandleCastsToAnInterfaceAndBack) {
    HearingLater thing;
    const Ref<Tracked> handle(&thing);
    const Ref<Listener> listener = handle.As<Listener>();
    ASSERT_TRUE(listener);
    // Not the address of the Tracked part, so the handle has to carry the shifted pointer and
    // still find its way back to the whole object.
    EXPECT_EQ(listener.Pointer(), static_cast<Listener*>(&thing));
    EXPECT_EQ(listener.As<HearingLater>().Pointer(), &thing);
    // An unrelated class gives an empty handle, not an exception.
    EXPECT_FALSE(handle.As<Plain>());
}

}  // namespace
}  // namespace engine
