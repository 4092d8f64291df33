/*
 * Checks the bytes of OSC messages and drives UDP endpoints over real loopback sockets. Two clocks
 * matter: the workers poll by the game's time, which moves when a test steps frames, while sockets
 * and threads need real time, so the waiting helpers advance both. A datagram goes from a client's
 * Send through the system to the server's worker, which calls the handler on its own thread; the
 * fixture's handler records it under a mutex for the test thread. Helpers that read /proc tell
 * which sockets and ports a process holds, which ties these tests to Linux.
 */
#include "legacy/zy/zy_udp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "legacy/zy/zy_osc_message.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using RealClock = std::chrono::steady_clock;

// Copies by length, so embedded NULs survive if the view was built with an explicit length. A bare
// literal would end at its first NUL, which is why the packed messages below pass 24, 12 or 16.
Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// OSC ends a string with at least one NUL and pads it to a multiple of 4: "/ball/speed" takes 12
// bytes, ",s" takes 4 and "fast", already 4 long, takes 8, together 24.
TEST(ZyOscMessageTest, MessagesPackAsOscOnePointNought) {
    const OscMessage text = StringMessage("/ball/speed", "fast").ToOSC();
    EXPECT_EQ(text.Address(), "/ball/speed");
    EXPECT_EQ(text.TypeTags(), ",s");
    EXPECT_EQ(text.Serialise(), BytesOf(std::string_view("/ball/speed\0,s\0\0fast\0\0\0\0", 24)));
    EXPECT_EQ(StringMessage("/ball/speed", "fast").ToString(), "/ball/speed / fast");

    const IntMessage blank;
    EXPECT_EQ(blank.Address(), "/blank");
    EXPECT_EQ(blank.Message(), 0);
    // 258 is 0x0102, sent high byte first as 00 00 01 02. The two NULs before that pad ",i".
    EXPECT_EQ(IntMessage("/n", 258).ToOSC().Serialise(), BytesOf(std::string_view("/n\0\0,i\0\0\0\0\x01\x02", 12)));
    EXPECT_EQ(FloatMessage("/f", 1).ToOSC().Serialise(), BytesOf(std::string_view("/f\0\0,f\0\0\x3f\x80\0\0", 12)));
    // A blob carries its length, 3, in four bytes, then the data, then a NUL that pads it to 4 and
    // is not counted in the length: 4 + 4 + 4 + 4 = 16.
    EXPECT_EQ(ByteMessage("/b", {7, 8, 9}).ToOSC().Serialise(),
              BytesOf(std::string_view("/b\0\0,b\0\0\0\0\0\x03\x07\x08\x09\0", 16)));
    EXPECT_EQ(ByteMessage("/b", {7}).ToString(), "/b / byte[]");
    EXPECT_EQ(ZyOscMessage("/ping").ToOSC().TypeTags(), ",");
}

/// The local ports of the UDP sockets that the process holds, in order: each socket once.
std::vector<int> HeldPorts() {
    std::vector<int> ports;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        int type = 0;
        socklen_t typeSize = sizeof(type);
        sockaddr_in address{};
        socklen_t size = sizeof(address);
        // Descriptors that are no sockets, such as the one this directory walk itself holds, fail
        // getsockopt and are passed over, as are stream sockets.
        if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_DGRAM) continue;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) continue;
        if (address.sin_family == AF_INET && address.sin_port != 0) ports.push_back(ntohs(address.sin_port));
    }
    // Descriptors come in no order of port, so sorting lets callers compare the result with a
    // sorted list.
    std::ranges::sort(ports);
    return ports;
}

class ZyUdpTest : public WorldTest {
protected:
    struct Received {
        UdpEndPoint sender;
        Bytes data;
        double when;  ///< The game's time
    };

    // Spawns the server without opening it, so a test can set the port or replace the handler
    // first. The handler runs on the server's worker, hence the lock, and stamps the game's time
    // at the hand-over. The doubled braces are fmt's escapes for single ones.
    Ref<ZyUdpServer> SpawnServer(int readInterval) {
        const Ref<ZyUdpServer> server =
            Spawn(fmt::format(R"({{"name": "Server", "ZyUdpServer": {{"m_ReadInterval": {}}}}})", readInterval))
                ->Get<ZyUdpServer>();
        server->SetDataReceived([this](const UdpEndPoint& sender, const Bytes& data) {
            const std::scoped_lock lock(mutex);
            received.push_back({sender, data, clock.Seconds()});
        });
        return server;
    }

    /// A server that polls every `readInterval` milliseconds on the port that the system gave it, which it keeps.
    Ref<ZyUdpServer> OpenServer(int readInterval) {
        const Ref<ZyUdpServer> server = SpawnServer(readInterval);
        // After Open, Port() names the port that was given instead of 0. A test that wants another
        // port on reopening has to set 0 again.
        server->m_Port = 0;
        server->Open();
        EXPECT_TRUE(server->IsUdpStarted());
        return server;
    }

    /// Such a server, with a client sending to it.
    std::pair<Ref<ZyUdpServer>, Ref<ZyUdpClient>> OpenPair(int readInterval) {
        const Ref<ZyUdpServer> server = OpenServer(readInterval);
        const Ref<ZyUdpClient> client = SpawnClient();
        EXPECT_TRUE(client->Open("127.0.0.1", server->Port()));
        return {server, client};
    }

    Ref<ZyUdpClient> SpawnClient() {
        return Spawn(R"({"name": "Client", "ZyUdpClient": {"m_ReadInterval": 20}})")->Get<ZyUdpClient>();
    }

    size_t ReceivedCount() {
        const std::scoped_lock lock(mutex);
        return received.size();
    }

    /// Runs the game, whose time the workers poll by, while real time passes too: until the condition holds or
    /// the real time is up. Answers the condition.
    template <typename Condition>
    bool RunWhileWaiting(Condition condition, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        // The limit is in real time, while RunFrames moves the game's time that the workers poll
        // by; the short sleep gives their threads a chance to run. The condition is asked once
        // more after the loop, so success at the very end still counts.
        const auto deadline = RealClock::now() + patience;
        while (!condition() && RealClock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    bool AwaitReceived(size_t count) {
        return RunWhileWaiting([&] { return ReceivedCount() >= count; });
    }

    // Guards received, which workers append to. Tests index it directly only after the datagrams
    // they expect have arrived.
    std::mutex mutex;
    std::vector<Received> received;
};

// The default port is read, never bound: another run, or another program, may hold it.
TEST_F(ZyUdpTest, AServerOnEveryAddressHandsOverEachDatagramWithItsSender) {
    const Ref<ZyUdpServer> server = SpawnServer(20);
    EXPECT_EQ(server->Port(), 2345) << "the default";
    server->m_Port = 0;
    server->Open();
    ASSERT_TRUE(server->IsUdpStarted());
    EXPECT_EQ(server->ListenOn().address, "0.0.0.0");

    const Ref<ZyUdpClient> client = SpawnClient();
    ASSERT_TRUE(client->Open("127.0.0.1", server->Port()));
    // In UTF-8 the é takes two bytes, so 6 bytes of text arriving as 5 shows that the conversion
    // goes by character and not by byte.
    client->Send("héllo");
    ASSERT_TRUE(AwaitReceived(1));
    EXPECT_EQ(received[0].data, BytesOf("h?llo")) << "one ? for each character beyond ASCII";
    EXPECT_EQ(received[0].sender.address, "127.0.0.1");

    // And back, to the port that the datagram came from.
    std::atomic<int> answers = 0;
    // This handler runs on the client's worker, hence the atomic counter.
    client->SetDataReceived([&answers](const UdpEndPoint&, const Bytes& data) {
        if (data == BytesOf("ok")) ++answers;
    });
    server->Send("ok", received[0].sender);
    EXPECT_TRUE(RunWhileWaiting([&answers] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    // The handler refers to the local answers, so the client has to stop before the test returns.
    client->Close();
    server->Close();
    EXPECT_FALSE(server->IsUdpStarted());
}

TEST_F(ZyUdpTest, AServerOnPortNoughtListensOnAFreePortAndNamesIt) {
    std::vector<Ref<ZyUdpServer>> servers;
    for (int i = 0; i < 2; ++i) {
        servers.push_back(SpawnServer(20));
        servers.back()->m_Port = 0;
        servers.back()->Open();
        ASSERT_TRUE(servers.back()->IsUdpStarted());
        EXPECT_NE(servers.back()->Port(), 0);
        EXPECT_EQ(servers.back()->ListenOn().port, servers.back()->Port());
    }
    EXPECT_NE(servers[0]->Port(), servers[1]->Port());
    const Ref<ZyUdpClient> client = SpawnClient();
    ASSERT_TRUE(client->Open("127.0.0.1", servers[1]->Port()));
    // Arrival at the second server shows that Port() names the port really bound.
    client->Send(std::string("found"));
    ASSERT_TRUE(AwaitReceived(1));
    EXPECT_EQ(received[0].data, BytesOf("found"));
}

TEST_F(ZyUdpTest, ABurstArrivesOneDatagramAPoll) {
    const auto [server, client] = OpenPair(150);
    ASSERT_TRUE(client->IsUdpStarted());
    // All three are sent before any further frame runs and wait in the socket. One is taken at
    // each poll, so hand-overs lie 0.15 s apart; 0.14 leaves 10 ms of room.
    for (const char* text : {"one", "two", "three"}) client->Send(std::string(text));
    ASSERT_TRUE(AwaitReceived(3));
    EXPECT_EQ(received[2].data, BytesOf("three"));
    for (size_t i = 1; i < 3; ++i) EXPECT_GT(received[i].when - received[i - 1].when, 0.14);
}

TEST_F(ZyUdpTest, TheWorkerPollsByTheGamesTimeNotTheMachines) {
    const auto [server, client] = OpenPair(1000);
    ASSERT_TRUE(client->IsUdpStarted());
    client->Send(std::string("kick off"));

    // A second of real time without the game's time moving hands nothing over...
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(ReceivedCount(), 0u);
    // ...and a second of the game's time, however quickly it passes, does.
    const auto start = RealClock::now();
    RunFor(1.1);
    EXPECT_TRUE(AwaitReceived(1));
    EXPECT_LT(RealClock::now() - start, std::chrono::milliseconds(900));
}

TEST_F(ZyUdpTest, ARunOfTheGameHearsEachDatagramAtThePollAfterItHoweverFastItRuns) {
    const auto [server, client] = OpenPair(20);
    ASSERT_TRUE(client->IsUdpStarted());
    std::vector<double> sent;
    for (int second = 0; second < 5; ++second) {
        sent.push_back(clock.Seconds());
        client->Send(fmt::format("second {}", second));
        RunFor(1);
    }
    // Counted straight after the last RunFor, with no real-time wait, so stepping must not outrun
    // the worker. The 0.021 below is the 20 ms interval plus 1 ms.
    ASSERT_EQ(ReceivedCount(), 5u) << "each datagram is heard within the second that it was sent in";
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(received[i].data, BytesOf(fmt::format("second {}", i)));
        EXPECT_LE(received[i].when - sent[i], 0.021) << "heard at the first poll after it";
    }
}

TEST_F(ZyUdpTest, NothingIsHandedOverOnceCloseHasReturned) {
    const auto [server, client] = OpenPair(1);
    ASSERT_TRUE(client->IsUdpStarted());
    std::atomic<bool> sending = true;
    // Goes on sending through Close and for 50 ms after it, so a worker that outlived Close would
    // still have datagrams to hand over.
    std::thread sender([&] {
        while (sending) {
            client->Send(std::string("x"));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    ASSERT_TRUE(AwaitReceived(5));
    const auto closing = RealClock::now();
    // No frames run during this call, so a worker waiting for the game's time would not wake by
    // itself; Close has to wake it.
    server->Close();
    EXPECT_LT(RealClock::now() - closing, std::chrono::milliseconds(500)) << "the worker's sleep is cut short";
    const size_t atClose = ReceivedCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sending = false;
    sender.join();
    EXPECT_EQ(ReceivedCount(), atClose);
    EXPECT_FALSE(server->IsThreadOpen());
}

// The handler runs on the very worker that it closes, so Close cannot wait for that worker to end.
// The worker must find out after the handler returns that it was let go, though the endpoint is
// open again by then. The two flags force that order: close, reopen, return.
TEST_F(ZyUdpTest, AWorkerThatClosesItsEndpointEndsThoughTheEndpointOpensAgainAtOnce) {
    const Ref<ZyUdpServer> server = SpawnServer(1000);
    server->m_Port = 0;
    ZyUdpServer& endpoint = *server;
    std::atomic<bool> closedByHandler = false, reopened = false;
    std::atomic<int> calls = 0;
    server->SetDataReceived([&](const UdpEndPoint&, const Bytes& data) {
        ++calls;
        if (data != BytesOf("bye")) return;
        endpoint.Close();
        closedByHandler = true;
        // The game opens the endpoint again before this worker has gone on.
        while (!reopened) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    server->Open();
    const Ref<ZyUdpClient> client = SpawnClient();
    ASSERT_TRUE(client->Open("127.0.0.1", server->Port()));
    client->Send(std::string("bye"));
    ASSERT_TRUE(RunWhileWaiting([&] { return closedByHandler.load(); }));
    EXPECT_FALSE(server->IsThreadOpen());
    // On a port that the system gives it anew: the one that it let go of is anybody's.
    server->m_Port = 0;
    server->Open();
    ASSERT_TRUE(client->Open("127.0.0.1", server->Port()));
    reopened = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // Both workers, if two there are, are asleep.

    // One poll of the game's time: the new worker alone takes a datagram.
    for (const char* text : {"one", "two"}) client->Send(std::string(text));
    // With a poll every 1 s, 1.1 s holds one poll for each worker. "bye" and one more datagram
    // make 2 calls; a surviving first worker would take the other as well and make 3.
    RunFor(1.1);
    // Real time for a stray worker to make its call before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(calls, 2) << "a worker that was let go went on polling beside the new one";
    server->Close();
}

TEST_F(ZyUdpTest, ClosingAnEndpointThatNeverOpenedDoesNothing) {
    std::vector<std::string> lines;
    const ScopedLogSink sink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const Ref<ZyUdpServer> server = SpawnServer(20);
    server->Close();
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(server->IsUdpStarted());
}

TEST_F(ZyUdpTest, AFailedOpenLeavesTheWorkerClosed) {
    const Ref<ZyUdpServer> first = OpenServer(20);
    const Ref<ZyUdpServer> second = SpawnServer(20);
    EXPECT_FALSE(second->Open(UdpEndPoint{"127.0.0.1", first->Port()}));
    EXPECT_FALSE(second->IsThreadOpen());
    EXPECT_FALSE(second->IsUdpStarted());
}

/// The sockets and other files that the process holds.
size_t OpenFiles() {
    // The iterator's own descriptor is counted too, so a single total is one too high; compare two
    // calls instead.
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

TEST_F(ZyUdpTest, AnEndpointOpenedAgainLetsGoOfItsFirstSocket) {
    const Ref<ZyUdpServer> listener = OpenServer(5);
    const int listening = listener->Port();

    // Opened again, each end works on its new socket alone: the first is closed, and its port is no longer held.
    const size_t before = OpenFiles();
    const Ref<ZyUdpServer> server = OpenServer(5);
    const int first = server->Port();
    server->m_Port = 0;
    server->Open();
    // One more than before, for the second socket; a first socket left open would make it two.
    EXPECT_EQ(OpenFiles(), before + 1);
    EXPECT_EQ(server->ListenOn().port, server->Port());
    std::vector<int> held{listening, server->Port()};
    std::ranges::sort(held);
    // Checked before the client exists, so just the listener and the reopened server hold ports.
    EXPECT_EQ(HeldPorts(), held) << "the first socket, on port " << first << ", is still held";

    const Ref<ZyUdpClient> client = SpawnClient();
    // UDP needs no peer to open, so this succeeds although the server has let go of that port. The
    // second Open must replace both the socket and the destination, which the datagram reaching
    // the listener confirms.
    ASSERT_TRUE(client->Open("127.0.0.1", first));
    ASSERT_TRUE(client->Open("127.0.0.1", listening));
    EXPECT_EQ(OpenFiles(), before + 2);
    EXPECT_EQ(client->Port(), listening);
    client->Send(std::string("again"));
    ASSERT_TRUE(AwaitReceived(1));
    EXPECT_EQ(received[0].data, BytesOf("again"));
    EXPECT_TRUE(client->IsThreadOpen() && client->IsUdpStarted());

    client->Close();
    server->Close();
    EXPECT_EQ(OpenFiles(), before);
}

TEST_F(ZyUdpTest, AHandlerThatFailsEndsTheWorkerAndNothingElse) {
    const Ref<ZyUdpServer> server = SpawnServer(5);
    server->m_Port = 0;
    std::atomic<int> calls = 0;
    server->SetDataReceived([&calls](const UdpEndPoint&, const Bytes&) {
        ++calls;
        // The exception leaves the handler on the worker's thread; it must end that worker without
        // taking the process down.
        throw std::runtime_error("unreadable datagram");
    });
    server->Open();
    const Ref<ZyUdpClient> client = SpawnClient();
    ASSERT_TRUE(client->Open("127.0.0.1", server->Port()));
    client->Send(std::string("one"));
    ASSERT_TRUE(RunWhileWaiting([&calls] { return calls > 0; }));
    client->Send(std::string("two"));
    // A condition that stays false uses up the whole 100 ms, many times the 5 ms interval, so a
    // living worker would have taken "two".
    RunWhileWaiting([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 1) << "the worker has ended";
    server->Close();
    EXPECT_FALSE(server->IsThreadOpen());
    EXPECT_FALSE(server->IsUdpStarted());
}

TEST_F(ZyUdpTest, AnEndpointThatNeverBecameActiveStopsItsWorkerWhenItGoes) {
    // The object is inactive from the start, yet Open still starts a worker; destroying the object
    // has to stop it, with no call to Close.
    const Ref<Object> object = Spawn(R"({"name": "Asleep", "active": false, "ZyUdpServer": {"m_ReadInterval": 20}})");
    const Ref<ZyUdpServer> server = object->Get<ZyUdpServer>();
    server->m_Port = 0;
    server->Open();
    ASSERT_TRUE(server->IsThreadOpen());
    object->Destroy();
    RunFrames(2);
    EXPECT_FALSE(server);
}

/// The local port of the UDP socket that the process `pid` holds, once it holds one; 0 if it holds none in time.
int UdpPortOfProcess(pid_t pid, std::chrono::milliseconds patience) {
    // Joins two tables: the links in /proc/<pid>/fd give the inodes of the process's sockets, and
    // /proc/net/udp gives the local port for an inode. It retries every 10 ms because a fresh
    // process may not have bound its socket yet, and looks at least once however short the
    // patience.
    const auto deadline = RealClock::now() + patience;
    do {
        std::vector<std::string> inodes;
        std::error_code error;
        // With the error code, a process that has already gone gives an empty walk instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid), error)) {
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            // A link reads like "socket:[48213]": skipping the 8 characters in front and the
            // closing bracket, 9 in all, leaves "48213".
            if (target.starts_with("socket:[")) inodes.push_back(target.substr(8, target.size() - 9));
        }
        // Each line: slot, local address as HEX:PORT, remote address, and so on, the inode tenth.
        std::ifstream table("/proc/net/udp");
        std::string line;
        // The first line holds the column headings.
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, field, inode;
            fields >> slot >> local >> remote;
            // Skips six columns, from the state to the timeout, so that the next read is the
            // inode.
            for (int i = 0; i < 6; ++i) fields >> field;
            fields >> inode;
            if (std::ranges::find(inodes, inode) != inodes.end()) {
                // The port is hexadecimal: "00000000:0929" gives 0x929 = 2345.
                return std::stoi(local.substr(local.find(':') + 1), nullptr, 16);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (RealClock::now() < deadline);
    return 0;
}

/// liblo's own dump tool, listening on the port that the system gives it, with its output on a pipe.
class OscDump {
public:
    OscDump() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, and its copy of the read end
        // is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // Arguments must be writable char pointers, so they point into these strings, which have
        // to live until the spawn call returns. Port 0 has the system choose, so the number is
        // looked up afterwards.
        std::string program = "oscdump", lineBuffered = "-L", anyPort = "0";
        char* const arguments[] = {program.data(), lineBuffered.data(), anyPort.data(), nullptr};
        const int spawned = posix_spawnp(&pid_, "oscdump", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy. Were this one left open, the pipe would not report its end
        // when the child exits.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
        if (spawned != 0) throw std::runtime_error("oscdump is missing: scripts/setup installs it");
        port_ = UdpPortOfProcess(pid_, std::chrono::seconds(5));
    }

    // The signal has to come first, since waitpid blocks until the process ends; the wait also
    // keeps it from staying behind as a zombie.
    ~OscDump() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        close(output_);
    }

    /// Where it listens, or 0 if it did not in time.
    int Port() const { return port_; }

    /// What it has printed so far, waiting up to the given time for more.
    std::string Read(std::chrono::milliseconds patience) {
        // Makes at most one read of up to 4096 bytes and returns all the text gathered so far, so
        // a timeout gives the earlier text again. Longer output needs further calls.
        pollfd ready{.fd = output_, .events = POLLIN};
        if (poll(&ready, 1, static_cast<int>(patience.count())) > 0) {
            char buffer[4096];
            const ssize_t size = read(output_, buffer, sizeof(buffer));
            if (size > 0) printed_.append(buffer, static_cast<size_t>(size));
        }
        return printed_;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1, port_ = 0;
    std::string printed_;
};

TEST_F(ZyUdpTest, LibloItselfReadsWhatTheClientSends) {
    OscDump dump;
    ASSERT_NE(dump.Port(), 0) << "oscdump listens nowhere";
    const Ref<ZyUdpClient> client = SpawnClient();
    ASSERT_TRUE(client->Open("127.0.0.1", dump.Port()));
    std::string printed;
    // The tool may not read yet once it holds its socket, so the message goes again until it is seen.
    for (int attempt = 0; attempt < 50 && !Contains(printed, "/strivix/check"); ++attempt) {
        client->Send(StringMessage("/strivix/check", "kick off").ToOSC().Serialise());
        client->Send(IntMessage("/strivix/score", 3).ToOSC().Serialise());
        printed = dump.Read(std::chrono::milliseconds(100));
    }
    // The score is sent after the check message and may be printed later, so one more read picks
    // it up.
    printed = dump.Read(std::chrono::milliseconds(100));
    EXPECT_TRUE(Contains(printed, "/strivix/check s \"kick off\"")) << printed;
    EXPECT_TRUE(Contains(printed, "/strivix/score i 3")) << printed;
}

}  // namespace
}  // namespace strivix
