#include "server/connection_places.h"

#include <gtest/gtest.h>

namespace strivix::server {
namespace {

class Recorded final : public Connection {
public:
    void Start() override {}
    void Close() override { closed = true; }
    bool closed = false;
};

class ConnectionPlacesTest : public testing::Test {
protected:
    std::shared_ptr<Recorded> Open(const std::string& key) {
        if (!places.Admit(key)) return nullptr;
        auto connection = std::make_shared<Recorded>();
        places.Add(connection, key);
        return connection;
    }

    ConnectionPlaces places{
        {.perAddress = 4, .total = 6}, {.perAddress = 1, .total = 1}, {.perAddress = 1, .total = 1}};
};

TEST_F(ConnectionPlacesTest, ANewcomerTakesThePlaceOfTheHeaviestAddressesLongestWaitingConnection) {
    std::vector<std::shared_ptr<Recorded>> flood;
    for (int i = 0; i < 4; ++i) flood.push_back(Open("flood"));
    const auto other = Open("other");
    const auto player = Open("player");
    places.Works(flood[0].get());  // at work on a request: not to be closed
    places.Waits(flood[2].get());  // has just waited again, after a request
    EXPECT_FALSE(Open("flood")) << "the address holds as many as it may";

    const auto newcomer = Open("newcomer");
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(flood[0]->closed);
    EXPECT_TRUE(flood[1]->closed);
    EXPECT_FALSE(flood[2]->closed || flood[3]->closed || other->closed || player->closed);
    EXPECT_TRUE(Open("second"));
    EXPECT_TRUE(flood[3]->closed) << "the longest waiting after the one that waited again";
    EXPECT_TRUE(Open("third"));
    EXPECT_TRUE(flood[2]->closed);
    // One place each: nobody holds two more than a newcomer, and nobody yields.
    EXPECT_FALSE(Open("fourth"));
    EXPECT_FALSE(flood[0]->closed);
    // Those closed gave their places up as they were chosen: when they go, they give back nothing more.
    for (int i = 1; i < 4; ++i) places.Remove(flood[i].get());
    EXPECT_FALSE(Open("fourth"));
    places.Remove(player.get());
    EXPECT_TRUE(Open("fourth"));
}

TEST_F(ConnectionPlacesTest, AnAddressWhoseConnectionsAllWorkYieldsNothing) {
    std::vector<std::shared_ptr<Recorded>> flood;
    for (int i = 0; i < 4; ++i) {
        flood.push_back(Open("flood"));
        places.Works(flood.back().get());
    }
    Open("a");
    Open("b");
    EXPECT_FALSE(Open("newcomer"));
    for (const auto& connection : flood) EXPECT_FALSE(connection->closed);
    places.Remove(flood[0].get());
    EXPECT_TRUE(Open("newcomer"));
}

TEST_F(ConnectionPlacesTest, StoppingTakesNoMoreAndHandsOverAllThatAreOpen) {
    const auto a = Open("a");
    const auto b = Open("b");
    EXPECT_EQ(places.Stop().size(), 2U);
    EXPECT_TRUE(places.Stopping());
    EXPECT_FALSE(Open("c"));
}

}  // namespace
}  // namespace strivix::server
