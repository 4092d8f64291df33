/*
 * Runs the game service in-process, sends it requests as logged-in players, and checks the answers
 * against what its SQLite file holds. The tests share a fixture with a temporary folder, a service
 * over it and one player. Some open the database beside the service, to plant a trigger, alter the
 * schema or read what was committed; others start a second service on the same or another data
 * folder. Atomicity is tested with a function that throws, a statement that fails, and reads that
 * run during writes. The rest covers ranked play, sessions, quotas, upgrades, request limits and
 * hosted files.
 */
#include "server/game_service.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "protocol/cloud_functions.h"
#include "server/statistics.h"
#include "server/user_data.h"
#include "support/service_caller.h"

namespace strivix::server {
namespace {

using namespace protocol;
using engine::Json;

// The statistic is set and the line logged before the possible throw, so a failing call has both a
// write to take back and a log to hand over. Throwing first would leave the test of the rollback
// nothing to prove.
Json Rate(Call& call, const Json& parameter, std::vector<std::string>& logs) {
    Statistics(call.Records()).Set(call.PlayerId(), kRatingStatistic, static_cast<int>(parameter["to"].AsInteger()));
    logs.emplace_back("rated");
    if (parameter["giveUp"].AsBool()) throw CloudFunctionError("no tickets");
    return Json::Object{{"player", call.PlayerId()}};
}

// The members depend on their order: the options are built from the folder, the service from the
// options, and the player logs in to the service. Destruction runs the other way, so the service
// is gone before its folder is.
class GameServiceTest : public testing::Test {
protected:
    // Opens a second connection to the file that the running service uses, so a test can act on
    // the database without passing through the service.
    engine::Database OpenFile() { return engine::Database((folder / "data/service.db").string()); }

    engine::TemporaryFolder folder;
    ServiceOptions options{.dataFolder = folder / "data",
                           .contentFolder = folder / "content",
                           .trustsLocalSignIn = true,
                           .cloudFunctions = {{"Rate", Rate}}};
    GameService service{options};
    // The same device name logs in to the same account again, which the session and upgrade tests
    // rely on. Its prefix also makes it one of the strings that StoresAndLogsNoSecret searches
    // for.
    ServiceCaller player = ServiceCaller::LoggedIn(service, "secret-device");
};

TEST_F(GameServiceTest, ACloudFunctionActsForTheCallerWhollyOrNotAtAll) {
    const auto done = player.Call(ExecuteCloudFunction{"Rate", Json::Object{{"to", 30}}});
    EXPECT_EQ(done.result, R"({"player":")" + player.playerId + "\"}");
    EXPECT_FALSE(done.error);

    // The function sets the rating to 60 and then throws. The statistic read below is still 30, so
    // the write was undone, while the log line written before the throw still reaches the caller.
    const auto failed = player.Call(ExecuteCloudFunction{"Rate", Json::Object{{"to", 60}, {"giveUp", true}}});
    EXPECT_EQ(failed.error.value().message, "no tickets");
    EXPECT_THAT(failed.logs, testing::ElementsAre("rated"));
    EXPECT_EQ(player.Call(GetStatistics{}).statistics.at(0).value, 30);
    EXPECT_EQ(player.Call(ExecuteCloudFunction{"Other"}).error.value().name, "FunctionNotFound");
}

TEST_F(GameServiceTest, OnlyAMatchThatCostATicketIsRatedAndOnlyWithAKnownResult) {
    PutFile(folder / "content/title_data/PVP_SeasonData.json",
            R"({"seasonID": 1, "startTime": "01-01-2000 00:00:00", "endTime": "01-01-2100 00:00:00"})");
    // Has its own data folder, so nothing from the fixture's database counts here, but reads the
    // season from the shared content folder. No cloud functions are passed, so the ones called
    // below come with the service.
    GameService ranked({.dataFolder = folder / "ranked", .contentFolder = folder / "content"});
    const auto rival = ServiceCaller::LoggedIn(ranked, "rival");
    // These functions report a refusal in the "error" field of their JSON result, not as an error
    // of the call, so the checks look inside the parsed result.
    const auto run = [&](const char* function, Json::Object parameter) {
        return Json::Parse(rival.Call(ExecuteCloudFunction{function, std::move(parameter)}).result).value();
    };
    EXPECT_EQ(run("PlayerUpdateMMR", {{"param", 1}})["error"].AsString(), "No match to report");
    EXPECT_EQ(run("PlayerTicketManager", {{"command", "consume"}})["data"]["tickets"].AsInteger(), 2);
    // A fraction, a string, the numbers just outside 1 to 3, and null. None of them uses up the
    // match that the ticket paid for: the valid report after the loop is still rated.
    for (const Json& odd : {Json(1.5), Json("1"), Json(0), Json(4), Json()}) {
        EXPECT_EQ(run("PlayerUpdateMMR", {{"param", odd}})["error"].AsString(),
                  "Unknown result: param must be 1 (a win), 2 (a loss) or 3 (a draw)")
            << odd.Dump();
    }
    EXPECT_EQ(run("PlayerUpdateMMR", {{"param", 1}})["deltaMMR"].AsInteger(), 30);
    // One ticket pays for one report. The second finds no match left, and the rating stays at 30.
    EXPECT_EQ(run("PlayerUpdateMMR", {{"param", 1}})["error"].AsString(), "No match to report");
    EXPECT_EQ(rival.Call(GetStatistics{}).statistics.at(0).value, 30);

    // Starting ranked play afresh clears the rating and the season, not the tickets that were spent.
    run("PlayerTicketManager", {{"command", "consume"}});
    EXPECT_EQ(run("DeletePlayerPvP", {{"param", 0}})["command"].AsString(), "delete");
    EXPECT_TRUE(rival.Call(GetStatistics{}).statistics.empty());
    // Consuming left 2 tickets the first time and 1 the second. Deleting keeps that 1, where a
    // full reset would have given the spent tickets back.
    const Json data = run("PlayerTicketManager", {{"command", "get"}})["data"];
    EXPECT_EQ(data["tickets"].AsInteger(), 1);
    EXPECT_EQ(data["mmr"].AsInteger(), 0);
    EXPECT_EQ(data["statsWins"].AsInteger(), 0);
    // The second ticket was consumed before the deletion and its match never reported, so this
    // shows that the deletion drops an open match too.
    EXPECT_EQ(run("PlayerUpdateMMR", {{"param", 1}})["error"].AsString(), "No match to report");
}

// The password, the wrong guess, the provider code, the push token and the device name all contain
// "secret-", so a single search covers them. The session token is made by the service and has to
// be searched for by itself.
TEST_F(GameServiceTest, StoresAndLogsNoSecret) {
    std::string written;
    // The sink appends to the string by reference, so the string is declared first and outlives
    // it.
    const engine::ScopedLogSink log([&](auto, std::string_view line) { written += line; });
    player.Call(LinkEmail{"ana@example.org", "secret-password"});
    player.Call(LinkProvider{.code = "local:secret-code"});
    player.Call(RegisterForPush{"secret-push"});
    written += player.Send(LoginWithEmail{"ana@example.org", "secret-guess"}).body;

    for (const auto& file : engine::ListFiles(options.dataFolder)) written += engine::ReadFile(file).value();
    // Proves that the scan reaches the place where the password is kept: without a hash in the
    // collected text, the two searches that must find nothing would pass on an empty folder as
    // well.
    EXPECT_TRUE(written.find("$argon2id$") != std::string::npos);
    EXPECT_TRUE(written.find("secret-") == std::string::npos);
    EXPECT_TRUE(written.find(player.token) == std::string::npos);
}

TEST_F(GameServiceTest, AWriteThatFailsHalfWayIsReportedAndLeavesTheOldState) {
    player.Save("old");
    // SQLite's raise(FAIL) stops the statement but leaves the transaction open with whatever was
    // written before it. "save" sorts before "z", so the new save may already be in place, and the
    // old one returns only if the service rolls back.
    OpenFile().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON user_data WHEN new.key = 'z' BEGIN SELECT raise(FAIL, 'disk full'); END");
    // Swallows the log lines that the provoked failure causes.
    const engine::ScopedLogSink quiet([](auto, auto) {});
    EXPECT_EQ(player.Send(UpdateUserData{.data = {{"save", "new"}, {"z", "new"}}}).status, kHttpServerError);
    EXPECT_EQ(player.Load(), "old");
}

// Calls that queue up share a commit: each one's own failure takes back only its own writes, and each save that is
// answered is in the file by then.
TEST_F(GameServiceTest, SavesAtOnceAreEachKeptOrRefusedOnTheirOwn) {
    OpenFile().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON user_data WHEN new.key = 'z' BEGIN SELECT raise(FAIL, 'disk full'); END");
    const engine::ScopedLogSink quiet([](auto, auto) {});
    constexpr int kPlayers = 12, kSaves = 25;
    std::vector<ServiceCaller> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(ServiceCaller::LoggedIn(service, fmt::format("device{}", i)));

    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            // Each thread reads through its own connection, beside the service, so it sees only
            // what has been committed. A save that was answered before its commit would show up
            // here as the older value.
            engine::Database reader = OpenFile();
            for (int n = 0; n < kSaves; ++n) {
                const std::string value = fmt::format("{}-{}", i, n);
                // Refuses n = 4, 9, 14, 19 and 24. The save before a refused one was always
                // accepted, so after n = 4 the file must still hold "i-3", and n - 1 never falls
                // below 0.
                const bool refused = n % 5 == 4;  // takes a key that the trigger refuses, with the save
                UpdateUserData save{.data = {{"save", value}}};
                if (refused) save.data["z"] = value;
                const bool ok = players[i].Send(save).Ok();
                engine::Statement stored = reader.Query(
                    "SELECT value FROM user_data WHERE player_id = ? AND key = 'save'", players[i].playerId);
                const std::string kept = stored.Step() ? stored.Text(0) : "";
                const std::string expected = fmt::format("{}-{}", i, refused ? n - 1 : n);
                // Counts a save that was answered wrongly either way, accepted with the refused
                // key or refused without it, and one whose stored value is not the expected one.
                // The threads only count; the check comes after they are joined.
                if (ok == refused || kept != expected) ++wrong;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

// A write that takes its time holds up the other writes only: boards and saves are read on beside it, as they were
// before it began, and show it once it is committed.
TEST_F(GameServiceTest, ReadsAnswerWhileAWriteHoldsTheDatabase) {
    std::latch holding(1);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // The function captures the latch and the future by reference, so both are declared before the
    // service that calls it.
    GameService held({.dataFolder = folder / "held",
                      .cloudFunctions = {{"Hold", [&](Call& call, const Json&, auto&) {
                                              UserData(call.Records(), call.PlayerId()).Set("save", "new");
                                              Statistics(call.Records()).Set(call.PlayerId(), "goals", 20);
                                              // Signals only after both writes are made and then
                                              // blocks inside the call, so the reads below run
                                              // while the changes exist but are not committed.
                                              holding.count_down();
                                              released.wait();
                                              return Json();
                                          }}}});
    const auto writer = ServiceCaller::LoggedIn(held, "writer");
    const auto reader = ServiceCaller::LoggedIn(held, "reader");
    writer.Save("old");
    writer.Call(UpdateStatistics{{{"goals", 10}}});
    const auto board = [&] {
        std::vector<int> values;
        for (const auto& entry : reader.Call(GetLeaderboard{"goals"}).entries) values.push_back(entry.value);
        return values;
    };

    std::future<HttpResponse> write =
        std::async(std::launch::async, [&] { return writer.Send(ExecuteCloudFunction{"Hold"}); });
    holding.wait();
    // The reads run on a thread of their own, so that reads held up by the write show as a timeout
    // and do not hang the test.
    std::future<std::pair<std::string, std::vector<int>>> reads =
        std::async(std::launch::async, [&] { return std::pair(writer.Load(), board()); });
    const bool answered = reads.wait_for(std::chrono::seconds(4)) == std::future_status::ready;
    // The write has to be released before the assertion can return. The futures from std::async
    // wait for their tasks when destroyed, so leaving earlier would block forever on a function
    // that nobody releases.
    release.set_value();
    ASSERT_TRUE(answered) << "the reads waited for the write";
    EXPECT_EQ(reads.get(), std::pair(std::string("old"), std::vector{10}));

    EXPECT_TRUE(write.get().Ok());
    EXPECT_EQ(writer.Load(), "new");
    EXPECT_THAT(board(), testing::ElementsAre(20));
}

// A read sees each other call's writes whole or not at all, however they fall between its statements.
TEST_F(GameServiceTest, AReadSeesASaveWholeOrNotAtAll) {
    std::atomic<bool> saving = true;
    std::thread saves([&] {
        for (int n = 0; n < 200; ++n) {
            const std::string value = std::to_string(n);
            player.Send(UpdateUserData{.data = {{"a", value}, {"b", value}}});
        }
        saving = false;
    });
    int torn = 0, reads = 0;
    // Reads for as long as the saves go on, and at least once even if they have all finished
    // before the first pass.
    for (; saving || reads == 0; ++reads) {
        const auto data = player.Call(GetUserData{.keys = {"a", "b"}}).data;
        const auto a = data.find("a"), b = data.find("b");
        // A read is torn if it has one key without the other, or both with different values, such
        // as a = 7 and b = 6. Neither key present is fine: no save has landed yet.
        torn += (a == data.end()) != (b == data.end()) || (a != data.end() && a->second != b->second);
    }
    saves.join();
    EXPECT_EQ(torn, 0) << "in " << reads << " reads";
}

TEST_F(GameServiceTest, OnlyAPlayersOldestSessionsEnd) {
    const auto other = ServiceCaller::LoggedIn(service, "other");
    const auto second = ServiceCaller::LoggedIn(service, "secret-device");
    // With the fixture's login and the one above, the account now has 1 + 1 + 19 = 21 sessions.
    // The first has ended and the second still works, so 20 are kept. The other player's session
    // shows that the count is per account.
    for (int i = 0; i < 19; ++i) ServiceCaller::LoggedIn(service, "secret-device");
    EXPECT_EQ(player.Send(GetTime{}).status, kHttpUnauthorized);
    EXPECT_TRUE(second.Send(GetTime{}).Ok());
    EXPECT_TRUE(other.Send(GetTime{}).Ok());
}

TEST_F(GameServiceTest, RefusesANewerOrDamagedDatabaseWithoutTouchingIt) {
    OpenFile().Execute("PRAGMA user_version = 999");
    EXPECT_THAT([&] { GameService{options}; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("999")));

    // A whole block of bytes with no SQLite header. The file must be byte for byte the same after
    // the refusal, so that whatever it held can still be recovered.
    const std::string rubbish(4096, 'x');
    PutFile(folder / "damaged/service.db", rubbish);
    EXPECT_THAT([&] { GameService({.dataFolder = folder / "damaged"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("service.db is damaged")));
    EXPECT_EQ(engine::ReadFile(folder / "damaged/service.db"), rubbish);
}

// A successful answer yields a code that none of the callers expects, so a write that wrongly goes
// through fails the comparison with QuotaExceeded.
ErrorCode CodeOf(const HttpResponse& answer) {
    return answer.Ok() ? ErrorCode::InvalidRequest : engine::FromJsonText<Error>(answer.body).value_or(Error()).code;
}

// What one account keeps is bounded: its data's bytes, its keys and its statistics. A write that would take it further
// is refused whole, and one that takes it no further never is, even past the bound that the service's own keys may
// take it to.
TEST_F(GameServiceTest, AnAccountKeepsWithinItsQuota) {
    const std::string mebibyte(1 << 20, 'm');
    const auto save = [&](std::map<std::string, std::string> data, std::vector<std::string> removed = {}) {
        return player.Send(UpdateUserData{.data = std::move(data), .keysToRemove = std::move(removed)});
    };
    // Fills 7 of the 8 MiB. One more mebibyte and the single byte of "small" go past the bound
    // whether or not key names count, and neither key may be stored.
    for (int key = 0; key < 7; ++key) ASSERT_TRUE(save({{fmt::format("k{}", key), mebibyte}}).Ok()) << key;
    const HttpResponse full = save({{"k7", mebibyte}, {"small", "s"}});
    EXPECT_EQ(CodeOf(full), ErrorCode::QuotaExceeded) << full.body;
    EXPECT_EQ(full.status, kHttpForbidden);
    EXPECT_THAT(full.body, testing::HasSubstr("at most 8 MiB"));
    EXPECT_TRUE(player.Call(GetUserData{.keys = {"k7", "small"}}).data.empty()) << "a refused write wrote";
    EXPECT_TRUE(save({{"k0", std::string(1 << 20, 'n')}}).Ok()) << "a value replaced by one as large";
    // One mebibyte comes in and one goes out in the same request, so the total must be judged
    // after the removals, not after the additions alone.
    EXPECT_TRUE(save({{"k7", mebibyte}}, {"k0"}).Ok()) << "a value that takes another's place";

    // The support data, which only the service writes, takes the account past its bound: a save as large as before
    // still goes through, and a larger one does not.
    service.SetUserData(player.playerId, kSupportDataKey, std::string(2 << 20, 's'));
    EXPECT_TRUE(save({{"k1", std::string(1 << 20, 'o')}}).Ok());
    EXPECT_EQ(CodeOf(save({{"k8", "more"}})), ErrorCode::QuotaExceeded);
    // Only removes, which must work past the bound too; otherwise a player over it could not get
    // back under it.
    EXPECT_TRUE(save({}, {"k1", "k2"}).Ok());

    const auto other = ServiceCaller::LoggedIn(service, "other-device");
    std::map<std::string, std::string> keys;
    // These 64 keys take few bytes, so the refusal of the 65th comes from the number of keys. The
    // statistics below have the same bound.
    for (int key = 0; key < 64; ++key) keys[fmt::format("key{}", key)] = "v";
    ASSERT_TRUE(other.Send(UpdateUserData{.data = keys}).Ok());
    EXPECT_EQ(CodeOf(other.Send(UpdateUserData{.data = {{"one more", "v"}}})), ErrorCode::QuotaExceeded);
    std::vector<Statistic> statistics;
    for (int name = 0; name < 64; ++name) statistics.push_back({fmt::format("s{}", name), name});
    ASSERT_TRUE(other.Send(UpdateStatistics{statistics}).Ok());
    EXPECT_EQ(CodeOf(other.Send(UpdateStatistics{{{"one more", 1}}})), ErrorCode::QuotaExceeded);
}

// An older database learns what its players' data takes as it is upgraded.
TEST_F(GameServiceTest, AnUpgradedDatabaseCountsWhatItsPlayersKeep) {
    const auto save = [](const ServiceCaller& caller, const std::string& key) {
        return caller.Send(UpdateUserData{.data = {{key, std::string(1 << 20, 'v')}}});
    };
    for (const auto* key : {"a", "b", "c", "d", "e"}) ASSERT_TRUE(save(player, key).Ok());
    {
        // The inner scope closes this connection before the upgrading service opens the file.
        engine::Database file = OpenFile();
        // As the version before the sizes were kept left it.
        file.Execute(
            "DROP TRIGGER user_data_inserted; DROP TRIGGER user_data_updated; DROP TRIGGER user_data_deleted; "
            "DROP TABLE user_data_sizes; PRAGMA user_version = 5");
    }
    GameService upgraded(options);
    const ServiceCaller again = ServiceCaller::LoggedIn(upgraded, "secret-device");
    EXPECT_TRUE(save(again, "f").Ok());
    EXPECT_TRUE(save(again, "g").Ok());
    // The five old values and the two new ones make 7 MiB, and "h" is refused. Had the upgrade
    // started counting from zero, the account would seem to hold only 2 MiB and "h" would be
    // accepted.
    EXPECT_EQ(CodeOf(save(again, "h")), ErrorCode::QuotaExceeded);
}

TEST_F(GameServiceTest, RefusesABodyPastWhatItsOperationCanUse) {
    // Posts the body as raw text, since the typed requests could not express these malformed ones.
    const auto post = [&](std::string_view operation, std::string body) {
        const HttpResponse answer =
            service.Send({Method::Post, fmt::format("/api/{}", operation), player.token, std::move(body)});
        return std::pair(answer.status, engine::FromJsonText<Error>(answer.body).value_or(Error()).message);
    };
    // Makes 1 + 1024 = 1025 values, one past the limit. The closing bracket is in the format
    // string that uses it.
    std::string zeros = "[0";
    for (int i = 0; i < 1024; ++i) zeros += ",0";
    // Formatting an empty string with a fill character and a width gives that many copies: a
    // million here. This save is far larger than the 64 KiB refused for a login, and is accepted,
    // because the limit depends on the operation.
    const std::string save = fmt::format(R"({{"data": {{"save": "{:s<1000000}"}}}})", "");
    EXPECT_EQ(post("LoginWithCustomId", fmt::format(R"({{"customId": "{:x<70000}"}})", "")),
              std::pair(kHttpTooLarge, std::string("The request is too large: this operation takes at most 64 KiB.")));
    EXPECT_THAT(post("GetTitleData", fmt::format(R"({{"keys": {}]}})", zeros)),
                testing::Pair(kHttpBadRequest, testing::HasSubstr("more than 1024 values")));
    // Seventeen opening brackets inside two objects, never closed. The answer names the depth and
    // not the missing brackets, so the parser stops as soon as it is too deep.
    EXPECT_THAT(post("UpdateUserData", fmt::format(R"({{"data": {{"save": {:[<17}}}}})", "")).second,
                testing::HasSubstr("nested too deeply, past 16 levels"));
    EXPECT_EQ(post("UpdateUserData", save).first, kHttpOk);
    EXPECT_EQ(player.Load().size(), 1'000'000U);
}

TEST_F(GameServiceTest, NoPathLeavesTheHostedFolder) {
    PutFile(folder / "content/hosted/a/b.txt", "hello");
    // The folder's name begins with that of the hosted folder, so comparing the paths as plain
    // text prefixes would let it through.
    PutFile(folder / "content/hosted_not/b.txt", "private");
    std::filesystem::create_symlink(folder / "content/hosted_not", folder / "content/hosted/link");
    EXPECT_EQ(service.Send({.path = "/a/b.txt?r=1"}).body, "hello");
    // With its leading slash removed, this is still an absolute path, and joining an absolute path
    // to a folder with std::filesystem replaces the folder.
    const std::string absolute = "/" + (folder / "content/hosted_not/b.txt").string();
    // A step upwards, a link that leads out, a directory, an empty path and the absolute path all
    // get the same answer as a file that does not exist.
    for (const std::string& path :
         std::vector<std::string>{"/../hosted_not/b.txt", "/link/b.txt", "/a", "", absolute}) {
        EXPECT_EQ(service.Send({.path = path}).status, kHttpNotFound) << path;
    }
}

}  // namespace
}  // namespace strivix::server
