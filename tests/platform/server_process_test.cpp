// strivix-server under load, under attack and when it is killed.
#include "processes/server_process.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <latch>
#include <random>
#include <thread>

#include "platform/client/http_connection.h"
#include "protocol/cloud_functions.h"
#include "protocol/content.h"
#include "protocol/leaderboards.h"
#include "protocol/realtime.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using namespace protocol;
using engine::Json;
using platform::HttpConnection;

class ServerProcessTest : public testing::Test {
protected:
    std::vector<std::string> Arguments() const { return {"--data", folder / "data", "--content", folder.Location()}; }

    engine::TemporaryFolder folder;
};

TEST_F(ServerProcessTest, EveryAcknowledgedSaveOfTwoHundredClientsSurvivesAKill) {
    constexpr int kClients = 200;
    constexpr int kRoundsBeforeKill = 3;
    const auto document = [](int client, int round) { return fmt::format("{} {:x<8000}", client, round); };
    std::vector<int> acknowledged(kClients, 0);
    {
        ServerProcess server(Arguments());
        std::latch start(kClients);
        std::latch underway(kClients);
        const auto play = [&](int client) {
            // Each from an address of its own, as two hundred devices are: one address makes only so many accounts.
            HttpConnection connection(
                {.baseUrl = server.Url(), .sourceAddress = fmt::format("127.0.6.{}", 1 + client)});
            start.arrive_and_wait();
            const auto caller = ServiceCaller::LoggedIn(connection, std::to_string(client));
            int& round = acknowledged[client];
            while (round < kRoundsBeforeKill) EXPECT_TRUE(caller.Save(document(client, ++round)).Ok());
            underway.count_down();
            while (caller.Save(document(client, round + 1)).Ok()) ++round;
        };
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) clients.emplace_back(play, client);
        underway.wait();
        server.Stop(SIGKILL);
    }
    const ServerProcess server(Arguments());
    HttpConnection connection({server.Url()});
    for (int client = 0; client < kClients; ++client) {
        const std::string save = ServiceCaller::LoggedIn(connection, std::to_string(client)).Load();
        const int round = acknowledged[client];
        // The save that was on its way may have been stored too.
        EXPECT_TRUE(save == document(client, round) || save == document(client, round + 1)) << save.substr(0, 12);
    }
}

TEST_F(ServerProcessTest, KeepsItsDataToItselfAndStopsCleanly) {
    ServerProcess server(Arguments());
    EXPECT_EQ(HttpConnection({server.Url()}).Send({.path = "/health"}).status, kHttpOk);
    EXPECT_THROW(ServerProcess{Arguments()}, std::runtime_error);
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(ServerProcessTest, AnswersEveryRequestOfAKeptConnection) {
    constexpr int kRequests = 3;
    const ServerProcess server(Arguments());
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string requests;
    for (int i = 0; i < kRequests; ++i) requests += "GET /health HTTP/1.1\r\nHost: service\r\n\r\n";
    send(connection, requests.data(), requests.size(), MSG_NOSIGNAL);
    std::string answers;
    char bytes[4096];
    for (ssize_t count = 0;
         std::ranges::count(answers, '}') < kRequests && (count = recv(connection, bytes, sizeof bytes, 0)) > 0;) {
        answers.append(bytes, static_cast<std::size_t>(count));
    }
    close(connection);
    int answered = 0;
    for (std::size_t at = 0; (at = answers.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++answered;
    EXPECT_EQ(answered, kRequests) << answers;
}

/// Sends the bytes on one connection and reads until the server closes it or falls silent for a second: what came
/// back, and whether it closed.
std::pair<std::string, bool> Exchange(const std::string& url, std::string_view bytes) {
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{.tv_sec = 1};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answers;
    char chunk[4096];
    ssize_t count = 0;
    while ((count = recv(connection, chunk, sizeof chunk, 0)) > 0)
        answers.append(chunk, static_cast<std::size_t>(count));
    close(connection);
    return {answers, count == 0};
}

struct Framing {
    std::string name;
    std::string headers;
    bool served = false;
};

// A body is framed by its length or by chunks, never by a coding that a proxy in front could read otherwise: such a
// request is refused and its connection closed, so that what follows it is never taken for a request of its own.
TEST_F(ServerProcessTest, FramesABodyOnlyByItsLengthOrByChunks) {
    const std::vector<Framing> framings = {
        {"by its length", "Content-Length: 2\r\n", true},
        {"in chunks", "Transfer-Encoding: chunked\r\n", true},
        {"an unknown coding beside a length", "Transfer-Encoding: xchunked\r\nContent-Length: 2\r\n", false},
        {"chunks and then another coding", "Transfer-Encoding: chunked, identity\r\nContent-Length: 2\r\n", false},
        {"two codings", "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", false},
        {"a length before a coding", "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", false},
    };
    const ServerProcess server(Arguments());
    const std::string smuggled = "GET /health HTTP/1.1\r\nHost: service\r\n\r\n";
    for (const Framing& framing : framings) {
        const bool chunked = framing.headers.starts_with("Transfer-Encoding: chunked\r\n") &&
                             framing.headers.find("Content-Length") == std::string::npos;
        const std::string request =
            fmt::format("POST /api/GetTime HTTP/1.1\r\nHost: service\r\nContent-Type: application/json\r\n{}\r\n{}{}",
                        framing.headers, chunked ? "2\r\n{}\r\n0\r\n\r\n" : "{}", smuggled);
        const auto [answers, closed] = Exchange(server.Url(), request);
        if (framing.served) {
            // The call, which needs a login, and then the request that followed it.
            EXPECT_TRUE(answers.starts_with("HTTP/1.1 401")) << framing.name << ": " << answers;
            EXPECT_NE(answers.find("HTTP/1.1 200", 1), std::string::npos) << framing.name << ": " << answers;
        } else {
            EXPECT_TRUE(answers.starts_with("HTTP/1.1 400")) << framing.name << ": " << answers;
            EXPECT_EQ(answers.find("HTTP/1.1", 1), std::string::npos) << framing.name << ": " << answers;
            EXPECT_TRUE(closed) << framing.name;
        }
    }
}

// A number that must be whole and is not is refused, wherever the operation reads one, rather than cut short.
TEST_F(ServerProcessTest, RefusesAFractionWhereAWholeNumberBelongs) {
    const ServerProcess server(Arguments());
    HttpConnection connection({server.Url()});
    const auto player = ServiceCaller::LoggedIn(connection, "player");
    const std::vector<std::pair<std::string, std::string>> requests = {
        {"UpdateUserData", R"({"data": {"save": "1"}, "permission": 1.5})"},
        {"UpdateStatistics", R"({"statistics": [{"name": "goals", "value": 2.5}]})"},
        {"GetLeaderboard", R"({"statistic": "goals", "maxResults": 10.5})"},
        {"Unlink", R"({"kind": 0.5})"},
    };
    for (const auto& [operation, body] : requests) {
        const HttpResponse answer = connection.Send(
            {.method = Method::Post, .path = "/api/" + operation, .sessionToken = player.token, .body = body});
        EXPECT_EQ(answer.status, kHttpBadRequest) << operation << ": " << answer.body;
        EXPECT_THAT(answer.body, testing::HasSubstr("expected a whole number")) << operation;
    }
    EXPECT_EQ(player.Load(), "") << "nothing was stored";
    EXPECT_TRUE(connection
                    .Send({.method = Method::Post,
                           .path = "/api/UpdateUserData",
                           .sessionToken = player.token,
                           .body = R"({"data": {"save": "1"}, "permission": 1.0})"})
                    .Ok());
}

TEST_F(ServerProcessTest, HttpsWorksOnlyWithATrustedCertificate) {
    const TestCertificate certificate(folder.Location());
    std::vector<std::string> arguments = Arguments();
    std::ranges::copy(certificate.Arguments(), std::back_inserter(arguments));
    const ServerProcess server(arguments);

    HttpConnection trusting({server.Url(), certificate.certificate});
    EXPECT_TRUE(ServiceCaller::LoggedIn(trusting, "device").Save("1").Ok());
    EXPECT_EQ(HttpConnection({server.Url()}).Send({.path = "/health"}).status, kHttpNoAnswer);
}

// Damages valid requests: their values, their JSON text, or the HTTP around them.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string Mutate(const std::vector<HttpRequest>& samples) {
        HttpRequest request = samples[Below(samples.size())];
        const std::size_t layer = Below(4);
        if (layer == 0) DamageText(request.body);
        if (layer <= 1) return layer == 0 ? ToWire(request, "") : ToWire(WithOddValue(request), "");
        if (layer == 2) return ToWire(request, kOddHeaders[Below(kOddHeaders.size())]);
        std::string wire = ToWire(request, "");
        DamageText(wire);
        return wire;
    }

private:
    static constexpr std::array kOddHeaders{
        "Range: bytes=900-99999\r\n",    "Range: bytes=-5,3-1\r\n",
        "Range: bytes=0-1,2-3\r\n",      "Range: bytes=99999999999999999999-\r\n",
        "Content-Encoding: gzip\r\n",    "Transfer-Encoding: chunked\r\n",
        "Content-Length: -1\r\n",        "Content-Length: 99999999999999999999\r\n",
        "Accept-Encoding: br, gzip\r\n", "Content-Type: multipart/form-data; boundary=x\r\n",
        "Authorization: Bearer \r\n",    "Content-Type: application/x-www-form-urlencoded\r\n"};

    static std::string ToWire(const HttpRequest& request, std::string_view header) {
        return fmt::format("{} {} HTTP/1.1\r\n{}Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                           request.method == Method::Get ? "GET" : "POST", request.path, header, request.sessionToken,
                           request.body.size(), request.body);
    }

    std::size_t Below(std::size_t bound) { return random_() % bound; }

    void DamageText(std::string& text) {
        const std::size_t at = Below(text.size() + 1);
        switch (Below(4)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(random_())); break;
            case 1: text.erase(at, 1 + Below(8)); break;
            case 2: text.insert(at, 1 + Below(9000), "[{\"9 /.%\n"[Below(9)]); break;
            default: text.resize(at);
        }
    }

    HttpRequest WithOddValue(HttpRequest request) {
        static const Json kOddValues =
            *Json::Parse(R"([null, true, -1, 0, 7, 2147483647, -2147483648, 9223372036854775807,
            1e308, 0.5, "", "\u0000", "../../data/service", "'; DROP TABLE players; --", "\ud83d\ude00", "MMR", [], {},
            [null], [[]], [""], {"": ""}, {"pvp": "1"}, [{"name": 3}]])");
        Json body = Json::Parse(request.body).value_or(Json());
        if (body.Members().empty()) body.Set("extra", {});
        body.EditMembers()[Below(body.Members().size())].value = kOddValues.Items()[Below(kOddValues.Items().size())];
        request.body = body.Dump();
        return request;
    }

    std::mt19937 random_;
};

// The answer's status; kHttpNoAnswer if the server only hung up.
int SendRaw(const std::string& url, std::string_view bytes) {
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{.tv_usec = 100'000};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string start(std::string_view("HTTP/1.1 200").size(), ' ');
    ssize_t received = recv(connection, start.data(), start.size(), MSG_PEEK);
    // A server that waits for the rest of a cut request learns that none will come.
    if (received < 0) shutdown(connection, SHUT_WR);
    for (; received < 0 && errno == EAGAIN;) received = recv(connection, start.data(), start.size(), MSG_PEEK);
    close(connection);
    return received == std::ssize(start) ? std::stoi(start.substr(start.find(' '))) : kHttpNoAnswer;
}

std::vector<HttpRequest> SampleRequests(const ServiceCaller& caller, const std::string& victim) {
    return {caller.Write(LoginWithCustomId{"someone", true, "ES"}),
            caller.Write(LoginWithEmail{"nobody@example.org", "password"}),
            caller.Write(LoginWithProvider{.code = "local:a"}),
            caller.Write(LinkCustomId{"another", true}),
            caller.Write(LinkProvider{.code = "local:a"}),
            caller.Write(LinkEmail{"a@example.org", "short"}),
            caller.Write(Unlink{}),
            caller.Write(GetAccountInfo{victim}),
            caller.Write(GetPlayerProfile{victim}),
            caller.Write(UpdateDisplayName{"Ana&FCB"}),
            caller.Write(SetProfileLanguage{"ca"}),
            caller.Write(GetPlayerSegments{}),
            caller.Write(RegisterForPush{"token"}),
            caller.Write(GetTime{}),
            caller.Write(GetTitleData{{"links", "Localization_en"}}),
            caller.Write(GetUserData{{"save"}, victim}),
            caller.Write(UpdateUserData{{{"save", "{}"}}, {"old"}}),
            caller.Write(GetStatistics{}),
            caller.Write(UpdateStatistics{{{"goals", 3}}}),
            caller.Write(GetLeaderboard{"goals"}),
            caller.Write(GetLeaderboardAroundPlayer{"goals"}),
            caller.Write(ExecuteCloudFunction{"PlayerTicketManager", Json::Object{{"command", "get"}}}),
            caller.Write(ExecuteCloudFunction{"PlayerTicketManager", Json::Object{{"command", "consume"}}}),
            caller.Write(ExecuteCloudFunction{"PlayerUpdateMMR", Json::Object{{"param", 1}}}),
            caller.Write(GetRelayTicket{}),
            caller.Write(GetTitleData{{"PVP_SeasonData", "dailyRewards_v1", "store_data_v3"}}),
            {.path = std::string(kCataloguePath)},
            {.path = std::string(kStatusFilePath)}};
}

TEST_F(ServerProcessTest, TenThousandMutatedRequestsBringNoCrashAndNoServerError) {
    constexpr unsigned kAttackers = 20;
    constexpr int kRequestsEach = 500;
    // The shipped content, so that the cloud functions and title data run on what players meet.
    ServerProcess server({"--data", folder / "data"});
    HttpConnection connection({server.Url()});
    const auto victim = ServiceCaller::LoggedIn(connection, "victim");
    victim.Save("precious");

    std::array<std::atomic<int>, 10> byHundreds{};
    const auto attack = [&](unsigned seed) {
        const auto samples = SampleRequests(ServiceCaller::LoggedIn(connection, std::to_string(seed)), victim.playerId);
        Mutator mutator(seed);
        for (int i = 0; i < kRequestsEach; ++i) {
            const std::string request = mutator.Mutate(samples);
            const int status = SendRaw(server.Url(), request);
            ASSERT_LT(status, kHttpServerError) << request.substr(0, 500);
            ++byHundreds.at(status / 100);
        }
    };
    {
        std::vector<std::jthread> attackers;
        for (unsigned seed = 0; seed < kAttackers; ++seed) attackers.emplace_back(attack, seed);
    }
    EXPECT_GT(byHundreds[2], 1000) << "too few requests reached an operation";
    EXPECT_GT(byHundreds[4], 4000);
    EXPECT_EQ(victim.Load(), "precious");
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace strivix
