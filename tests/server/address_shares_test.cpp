/*
 * Checks how the server shares its capacity among addresses. An address is first reduced to a key,
 * so that one subscriber cannot pass for many. Shares are then counted per key and in total, and
 * the heaviest holder can be named to make room for a lighter one. Turns, kept separately, put the
 * address served longest ago first.
 */
#include "server/address_shares.h"

#include <gtest/gtest.h>

namespace strivix::server {
namespace {

TEST(AddressKeyTest, AnIpv6SubscriberIsOneAddressAndAnIpv4OneIsItself) {
    EXPECT_EQ(AddressKey("2001:db8:1:2:aaaa::1"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressKey("2001:db8:1:2:aaaa::1"), AddressKey("2001:db8:1:2:bbbb::9"));
    EXPECT_NE(AddressKey("2001:db8:1:2::1"), AddressKey("2001:db8:1:3::1"));
    // An IPv4 address in IPv6 form is unwrapped before any cut to 64 bits. Those bits are the same
    // for all such addresses, so they would otherwise share one key.
    EXPECT_EQ(AddressKey("::ffff:10.0.0.1"), "10.0.0.1");
    EXPECT_NE(AddressKey("::ffff:10.0.0.1"), AddressKey("::ffff:10.0.0.2"));
    EXPECT_EQ(AddressKey("10.0.0.1"), "10.0.0.1");
    EXPECT_EQ(AddressKey(""), "");
}

TEST(AddressSharesTest, EachAddressTakesAFewAndAllTogetherABoundedNumber) {
    AddressShares shares({.perAddress = 2, .total = 3});
    EXPECT_TRUE(shares.Take("a"));
    EXPECT_TRUE(shares.Take("a"));
    // Refused by the limit per address, while one of the three places is still free.
    EXPECT_FALSE(shares.Take("a"));
    EXPECT_TRUE(shares.Take("b"));
    EXPECT_TRUE(shares.Full());
    EXPECT_FALSE(shares.Take("c"));
    // A refused request leaves no count behind.
    EXPECT_EQ(shares.Of("c"), 0);
    shares.GiveBack("a");
    EXPECT_TRUE(shares.Take("c"));
    EXPECT_EQ(shares.Held(), 3);
    shares.GiveBack("nobody");  // holds nothing to give back
    EXPECT_EQ(shares.Held(), 3);
}

TEST(AddressSharesTest, TheHeaviestYieldsOnlyToOneThatHoldsTwoFewer) {
    AddressShares shares({.perAddress = 10, .total = 10});
    EXPECT_FALSE(shares.Heaviest());
    EXPECT_FALSE(shares.Yielder("new"));
    for (int i = 0; i < 5; ++i) shares.Take("flood");
    for (int i = 0; i < 3; ++i) shares.Take("other");
    shares.Take("player");
    ASSERT_TRUE(shares.Heaviest());
    EXPECT_EQ(shares.Heaviest()->key, "flood");
    EXPECT_EQ(shares.Heaviest()->held, 5);
    // Two apart is the least that helps: one share moved from 5 to 3 makes it 4 and 4. Moved
    // across a gap of one, it would only swap the two, and they could take it from each other
    // forever.
    EXPECT_EQ(shares.Yielder("new"), "flood");
    EXPECT_EQ(shares.Yielder("player"), "flood");
    EXPECT_EQ(shares.Yielder("other"), "flood");
    EXPECT_FALSE(shares.Yielder("flood"));
    shares.GiveBack("flood");
    shares.GiveBack("flood");
    // Both hold 3: neither yields to the other, and a newcomer takes from one of them.
    EXPECT_FALSE(shares.Yielder("other"));
    // With a tie at 3, which of the two is named is left open.
    EXPECT_TRUE(shares.Yielder("new"));
    shares.Take("player");
    shares.Take("player");
    EXPECT_FALSE(shares.Yielder("player"));
}

TEST(AddressTurnsTest, TheAddressServedLongestAgoGoesFirst) {
    AddressTurns turns(60);
    turns.Served("a", 10);
    turns.Served("b", 20);
    EXPECT_TRUE(turns.Before("a", "b", 30));
    EXPECT_FALSE(turns.Before("b", "a", 30));
    EXPECT_TRUE(turns.Before("never", "a", 30));
    EXPECT_FALSE(turns.Before("never", "other", 30));
    EXPECT_EQ(turns.LastServed("a", 30), 10);
    // Forgotten, an address ranks with those never served.
    EXPECT_FALSE(turns.LastServed("a", 70));
    EXPECT_FALSE(turns.Before("never", "a", 70));
    // At 70 a was served exactly 60 ago and is forgotten, while b, served 50 ago, is still
    // remembered and has to wait.
    EXPECT_TRUE(turns.Before("a", "b", 70));
}

}  // namespace
}  // namespace strivix::server
