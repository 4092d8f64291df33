// The game's clients, on their real threads, against the embedded service and against a strivix-server process.
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/clock.h"
#include "engine/render/assets.h"
#include "engine/scene/content.h"
#include "engine/scene/world.h"
#include "main/desktop/desktop.h"
#include "processes/server_process.h"
#include "protocol/leaderboards.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using platform::AssetDownload;
using platform::Steering;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum ErrorCode;

// Embedded runs the service inside the game, chosen by an empty server address; Server starts a
// process of its own and talks to it by its address.
enum class Hosting { Embedded, Server };

// Runs each test once per hosting. Requests go out through platform::Get(), and their answers
// arrive while RunUntil runs frames of the world, so a test that stops running frames hears
// nothing. The fixture names itself as the owner of the callbacks it hands out.
class ClientTest : public testing::TestWithParam<Hosting>, public engine::Tracked {
protected:
    // The content has to be on disk before Restart, which hands the folder to both game and
    // server. The 300,000 bytes of the box make the shop bundle the larger of the two, which is
    // how a later test picks it out.
    ClientTest() {
        PutFile(content / "title_data/links.json", R"({"about": "here"})");
        PutFile(content / "remote/career/data/level.json", "first");
        PutFile(content / "remote/shop/data/box.json", std::string(300'000, 'b'));
        PutFile(content / "remote/manifests/career.json", R"({"level_1": "level"})");
        PutFile(content / "hosted/remote_config.json", R"({"abTest_prod": {"botAI": 0}})");
        Restart();
    }
    // The count was taken before the constructor's body ran, so faults during the first start are
    // noticed as well.
    ~ClientTest() override { EXPECT_EQ(engine::FaultCount(), faultsBefore); }

    bool Embedded() const { return GetParam() == Hosting::Embedded; }

    /// Both game and server.
    void Restart() {
        // The world goes first, while the server can still take what the game has left to send.
        // Both folders stay, so the next start finds the accounts, saves and cached bundles of the
        // last one.
        world.reset();
        server.reset();
        if (!Embedded())
            server.emplace(std::vector<std::string>{"--data", data / "server", "--content", content.Location()});
        world.emplace(clock, engine::World::Options());
        // Has to be assigned on each restart, since the tests steer the desktop through this
        // pointer. The locale's ES is the country that the account test expects in the profile.
        desktop = &Desktop::Install({.dataFolder = data.Location(),
                                     .serverUrl = server ? server->Url() : "",
                                     .contentFolder = content.Location(),
                                     .locale = "ca_ES.UTF-8"});
    }

    void RunUntil(const std::function<bool()>& done) {
        // An answer must never arrive inside the call that asks for it, so the condition has to be
        // false before the first frame has run.
        EXPECT_FALSE(done()) << "answered inside the request";
        // Waits by the real clock, because the answers come from real threads. The short sleep
        // leaves those threads room between frames, and after 30 seconds an exception ends the
        // test instead of letting it hang.
        for (const auto end = std::chrono::steady_clock::now() + 30s; !done(); std::this_thread::sleep_for(200us)) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error("no answer came");
            world->RunFrame();
        }
    }

    // Waits for whichever of the two callbacks comes, so one side of the pair is filled and the
    // other is empty. The callbacks write into locals of this call, which is why it stays here
    // until one has answered.
    template <class Request>
    std::pair<std::optional<typename Request::Result>, std::optional<Error>> Try(const Request& request) {
        std::optional<typename Request::Result> result;
        std::optional<Error> error;
        platform::Get().backend.Call(request, {this, [&](const Request::Result& value) { result = value; }},
                                     {this, [&](const Error& value) { error = value; }});
        RunUntil([&] { return result || error; });
        return {result, error};
    }

    // For requests that have to succeed: an error becomes an exception, which ends the test at
    // that step with the error's report.
    template <class Request>
    Request::Result Call(const Request& request) {
        const auto [result, error] = Try(request);
        if (error) throw std::runtime_error(error->Report());
        return *result;
    }

    // For requests that have to fail: if one succeeds, value() throws on the empty error and the
    // test fails there.
    template <class Request>
    ErrorCode Refusal(const Request& request) {
        return Try(request).second.value().code;
    }

    // The true lets the login create the account, so the first use of an id makes a player and
    // later uses return to it.
    std::string LogIn(std::string customId) { return Call(LoginWithCustomId{std::move(customId), true}).playerId; }

    // Turns a service that answers through one callback into a plain return value. The caller
    // passes a function that starts the work with the callback it is given.
    template <class Value>
    Value Await(const std::function<void(engine::Callback<const Value&>)>& start) {
        std::optional<Value> answer;
        start({this, [&](const Value& value) { answer = value; }});
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    }

    AssetDownload::Status DownloadAssets() {
        const auto download = platform::Get().assets.Download(kRemoteAssetLabel);
        float completion = 0;
        RunUntil([&] {
            // The exchange stores the new completion and hands back the one before, so progress
            // may stand still between two looks but may not fall.
            EXPECT_GE(download->completion, std::exchange(completion, download->completion));
            return download->IsDone();
        });
        return download->status;
    }

    const int faultsBefore = engine::FaultCount();
    engine::TemporaryFolder content;
    engine::TemporaryFolder data;
    // Members are destroyed from the bottom up: the world ends before the clock it was given and
    // before the server, and the folders are removed last.
    std::optional<ServerProcess> server;
    engine::SystemClock clock;
    std::optional<engine::World> world;
    Desktop* desktop = nullptr;
};

// The empty prefix leaves the suite's name as it is, giving names such as
// ClientTest.LinksConflictUnlessForced/Server.
INSTANTIATE_TEST_SUITE_P(, ClientTest, testing::Values(Hosting::Embedded, Hosting::Server),
                         [](const auto& each) { return each.param == Hosting::Embedded ? "Embedded" : "Server"; });

TEST_P(ClientTest, AnAccountKeepsItsProfileAndSaveAcrossRestarts) {
    EXPECT_EQ(Refusal(GetTime{}), NotAuthenticated);
    EXPECT_EQ(Refusal(LoginWithCustomId{"device"}), AccountNotFound);
    const LoginResult first = Call(LoginWithCustomId{"device", true});
    EXPECT_TRUE(first.newlyCreated);
    // The game gets to see an empty token here, with either hosting.
    EXPECT_EQ(first.sessionToken, "");
    Call(UpdateDisplayName{"Núria&FCB&1234&01"});
    Call(SetProfileLanguage{"ca"});
    // Nobody waits for this write: the credentials are dropped and the game is torn down right
    // behind it. It must still go out under the session in which it was asked for, and be stored
    // before the restart is over.
    platform::Get().backend.Call(UpdateUserData{.data = {{"save", "last second"}}});
    platform::Get().backend.ForgetCredentials();
    Restart();

    const LoginResult second = Call(LoginWithCustomId{"device", true});
    EXPECT_FALSE(second.newlyCreated);
    EXPECT_EQ(platform::Get().backend.PlayerId(), first.playerId);
    EXPECT_EQ(second.displayName, "Núria&FCB&1234&01");
    EXPECT_THAT(Call(GetUserData{{"save", "absent"}}).data, ElementsAre(Pair("save", "last second")));
    const PlayerProfile profile = Call(GetPlayerProfile{});
    EXPECT_EQ(profile.language, "ca");
    EXPECT_EQ(profile.locations.at(0).countryCode, "ES");
}

TEST_P(ClientTest, ServesTimeSegmentsAndTitleData) {
    LogIn("device");
    EXPECT_NEAR(Call(GetTime{}).unixMilliseconds, clock.UtcNow().ToUnixMilliseconds(), 30'000);
    EXPECT_EQ(Call(GetPlayerSegments{}).segments.at(0).Id, kAllPlayersSegment);
    // A key asked for twice is answered once and an unknown one is left out without an error. The
    // JSON comes back without the space that the file has after its colon.
    EXPECT_THAT(Call(GetTitleData{{"links", "absent", "links"}}).data,
                ElementsAre(Pair("links", R"({"about":"here"})")));
}

TEST_P(ClientTest, LinksConflictUnlessForced) {
    const std::string ana = LogIn("ana");
    const std::string ben = LogIn("ben");
    // The session is ben's. The id "ana" belongs to someone else, "new" would be a second id for
    // an account that has one, and "ana" cannot be unlinked from an account that does not hold it.
    EXPECT_EQ(Refusal(LinkCustomId{"ana"}), LinkedIdentifierAlreadyClaimed);
    EXPECT_EQ(Refusal(LinkCustomId{"new"}), AccountAlreadyLinked);
    EXPECT_EQ(Refusal(Unlink{.customId = "ana"}), AccountNotLinked);
    // Force takes the id from its owner, so logging in with "ana" now opens ben's account.
    Call(LinkCustomId{"ana", true});
    EXPECT_EQ(LogIn("ana"), ben);
    Call(Unlink{});
    EXPECT_FALSE(Call(GetAccountInfo{}).customIdLinked);
    // With the id unlinked from ben and long gone from ana, it belongs to nobody, and this login
    // creates a third player.
    EXPECT_THAT(LogIn("ana"), testing::Not(testing::AnyOf(ana, ben)));
}

TEST_P(ClientTest, APasswordOpensOnlyItsAccount) {
    const std::string ana = LogIn("ana");
    Call(LinkEmail{"Ana@example.org", "correct horse"});
    LogIn("ben");
    // Addresses are compared without regard to case, so this one is taken already, though the
    // account keeps the spelling it was given, as the last check shows.
    EXPECT_EQ(Refusal(LinkEmail{"ana@example.org", "stolen account"}), LinkedIdentifierAlreadyClaimed);
    EXPECT_EQ(Refusal(LoginWithEmail{"ben@example.org", "correct horse"}), AccountNotFound);
    EXPECT_EQ(Refusal(LoginWithEmail{"ana@example.org", "stolen account"}), WrongPassword);
    EXPECT_EQ(Call(LoginWithEmail{"ana@example.org", "correct horse"}).playerId, ana);
    EXPECT_EQ(Call(GetAccountInfo{}).email, "Ana@example.org");
}

// A change of the ways in goes with the proof of the way in that began the session, which the player is not asked
// for; after a login by password, which the client keeps not, it goes only with the password given again.
TEST_P(ClientTest, AChangeOfTheWaysInProvesTheWayInOfTheSession) {
    const std::string ana = LogIn("ana");
    Call(LinkEmail{"ana@example.org", "correct horse"});
    EXPECT_EQ(Call(LoginWithEmail{"ana@example.org", "correct horse"}).playerId, ana);
    // The session began with a password, so the request carries no proof by itself and is refused.
    // A wrong password gets an error of its own, and the right one lets the same request through.
    EXPECT_EQ(Refusal(Unlink{IdentityKind::CustomId}), NotAllowed);
    EXPECT_EQ(Refusal(Unlink{.kind = IdentityKind::CustomId, .proof = {IdentityKind::Email, "wrong horse"}}),
              WrongPassword);
    Call(Unlink{.kind = IdentityKind::CustomId, .proof = {IdentityKind::Email, "correct horse"}});
    EXPECT_FALSE(Call(GetAccountInfo{}).customIdLinked);
    EXPECT_EQ(Refusal(LoginWithCustomId{"ana"}), AccountNotFound);
}

TEST_P(ClientTest, OnlyTheEmbeddedServiceBelievesTheAccountChooser) {
    const auto status = Await<platform::WebResult>([](auto done) { platform::Get().web.Get(kStatusFilePath, done); });
    // The doubled braces stand for single ones, and the flag prints as a word: the embedded
    // service gives {"googleLogin":true}, the server process false.
    EXPECT_EQ(status.text, fmt::format(R"({{"googleLogin":{}}})", Embedded()));
    desktop->Steer([](Steering& outside) { outside.signIn = platform::SignInBehaviour::Accept; });
    const auto code =
        Await<platform::SignInResult>([](auto done) { platform::Get().signIn.Start(done); }).account.serverAuthCode;

    LogIn("ana");
    // Even the embedded service takes just the codes that its own account chooser gives out.
    EXPECT_EQ(Refusal(LinkProvider{.code = "a real provider's code"}), ProviderUnavailable);
    // To the server process the chooser's code proves nothing, neither for linking nor for logging
    // in, so the rest of the test applies to the embedded service alone.
    if (!Embedded()) {
        EXPECT_EQ(Refusal(LinkProvider{.code = code}), ProviderUnavailable);
        EXPECT_EQ(Refusal(LoginWithProvider{.code = code, .createAccount = true}), ProviderUnavailable);
        return;
    }
    Call(LinkProvider{.code = code});
    EXPECT_TRUE(Call(GetAccountInfo{}).googleLinked);
    const std::string ben = LogIn("ben");
    EXPECT_EQ(Refusal(LinkProvider{.code = code}), LinkedAccountAlreadyClaimed);
    // Force moves the provider's account from ana to ben. The login after it does not ask for a
    // new account, so reaching ben shows that the link itself was moved.
    Call(LinkProvider{.code = code, .force = true});
    EXPECT_EQ(Call(LoginWithProvider{.code = code}).playerId, ben);
    Call(LinkCustomId{"ben's tablet", true});  // proven by the provider's code that began the session
    EXPECT_EQ(LogIn("ben's tablet"), ben);
}

TEST_P(ClientTest, APlayerReachesOnlyAnothersPublicData) {
    const std::string ana = LogIn("ana");
    Call(UpdateUserData{.data = {{"save", "private"}}});
    Call(UpdateUserData{.data = {{"card", "public"}}, .permission = DataPermission::Public});

    LogIn("ben");
    // The private key is left out of the answer without an error, so the reader does not learn
    // that it exists.
    EXPECT_THAT(Call(GetUserData{{"save", "card"}, ana}).data, ElementsAre(Pair("card", "public")));
    // The quotes are part of the id that is looked up, and no player has such an id.
    EXPECT_THAT(Call(GetUserData{{"save", "card"}, "' OR ''='"}).data, IsEmpty());
    EXPECT_THAT(Call(GetPlayerProfile{ana}).locations, IsEmpty());
    EXPECT_EQ(Refusal(GetAccountInfo{ana}), NotAllowed);
    // Ben uses ana's key names on purpose: overwriting "save" and removing "card" must touch his
    // own data alone, which the last check confirms from ana's side.
    Call(UpdateUserData{.data = {{"save", "ben's"}}, .keysToRemove = {"card"}});

    LogIn("ana");
    EXPECT_THAT(Call(GetUserData{{"save", "card"}}).data, ElementsAre(Pair("card", "public"), Pair("save", "private")));
}

TEST_P(ClientTest, ARefusedWriteChangesNothing) {
    LogIn("ana");
    Call(UpdateUserData{.data = {{"a", "kept"}}});
    // One forbidden key refuses the whole request, for writes as for removals, so the allowed "a"
    // beside it must keep its value.
    EXPECT_EQ(Refusal(UpdateUserData{.data = {{"a", "lost"}, {"userSupportData", "{}"}}}), NotAllowed);
    EXPECT_EQ(Refusal(UpdateUserData{.keysToRemove = {"a", "pvp"}}), NotAllowed);
    // A single value may hold 1 << 20 = 1,048,576 bytes, and this one has one byte more. In the
    // next request the value alone fills the limit for a whole request, so the JSON around it goes
    // over.
    EXPECT_EQ(Refusal(UpdateUserData{.data = {{"a", "lost"}, {"b", std::string((1 << 20) + 1, 'x')}}}), TooLarge);
    EXPECT_EQ(Refusal(UpdateUserData{.data = {{"a", std::string(kMaxRequestBytes, 'x')}}}), TooLarge);
    EXPECT_EQ(Refusal(UpdateStatistics{{{"goals", 1}, {"MMR", 9999}}}), NotAllowed);
    // The details name the field at fault, here for a name of 33 characters.
    EXPECT_THAT(Try(UpdateDisplayName{std::string(33, 'x')}).second->details, ElementsAre(testing::Key("displayName")));
    EXPECT_EQ(Call(GetUserData{{"a"}}).data["a"], "kept");
    EXPECT_THAT(Call(GetStatistics{}).statistics, IsEmpty());
}

TEST_P(ClientTest, LeaderboardsRankByValueThenByWhoWasFirst) {
    // Writes each entry as its position, counted from 0, and the player's name, so "0b 1e " means
    // b leads and e follows.
    const auto rows = [](const LeaderboardResult& board) {
        std::string text;
        for (const auto& entry : board.entries) text += fmt::format("{}{} ", entry.position, entry.displayName);
        return text;
    };
    // Both a and c have 5, and a had it first. Sending the same 5 again at the end must not move a
    // behind c, and it leaves a as the player logged in for the checks around the player.
    for (const auto& [name, value] :
         std::vector<Statistic>{{"a", 5}, {"b", 9}, {"c", 5}, {"d", 1}, {"e", 7}, {"a", 5}}) {
        LogIn(name);
        Call(UpdateDisplayName{name});
        Call(UpdateStatistics{{{"goals", value}}});
    }
    EXPECT_EQ(rows(Call(GetLeaderboard{"goals"})), "0b 1e 2a 3c 4d ");
    EXPECT_EQ(rows(Call(GetLeaderboard{"goals", 3, 1})), "3c ");
    // The size counts the player too: 1 gives a alone, and 3 gives one neighbour on either side.
    // Without a value on the board there are no rows at all.
    EXPECT_EQ(rows(Call(GetLeaderboardAroundPlayer{"goals", 1})), "2a ");
    EXPECT_EQ(rows(Call(GetLeaderboardAroundPlayer{"goals", 3})), "1e 2a 3c ");
    EXPECT_EQ(rows(Call(GetLeaderboardAroundPlayer{"assists", 3})), "");
    LogIn("d");
    // Nobody stands below d, so the window moves up to keep its three rows instead of shrinking to
    // two.
    EXPECT_EQ(rows(Call(GetLeaderboardAroundPlayer{"goals", 3})), "2a 3c 4d ");
}

TEST_P(ClientTest, AnswersComeInRequestOrderAndFailuresAreErrors) {
    LogIn("ana");
    // Three ways to lose an answer: the request fails, it is carried out but never answered, or it
    // comes back with status 502. The game sees the same ConnectionFailure for all of them.
    desktop->Steer([](Steering& outside) {
        outside.failing = {"GetTime"};
        outside.unanswered = {"UpdateUserData"};
        outside.statuses = {{"GetStatistics", 502}};
    });
    std::string order;
    const auto note = [&](const auto& request) {
        platform::Get().backend.Call(request, {this, [&] { order += "ok "; }},
                                     {this, [&](const Error& error) { order += error.name + " "; }});
    };
    note(UpdateUserData{.data = {{"save", "stored"}}});
    note(GetPlayerSegments{});
    note(GetTime{});
    note(GetStatistics{});
    // Sent last and therefore answered last, so once it returns the four notes are complete. The
    // value also shows that the unanswered write was stored, although its sender was told of a
    // failure.
    EXPECT_EQ(Call(GetUserData{{"save"}}).data["save"], "stored");
    EXPECT_EQ(order, "ConnectionFailure ok ConnectionFailure ConnectionFailure ");
}

TEST_P(ClientTest, ADamagedDownloadIsNeverUsed) {
    // Whether the bundle is cut short or altered, none of it may become readable, and no file may
    // stay in the cache for a later start to pick up.
    for (const auto damage : {platform::BundleDamage::Cut, platform::BundleDamage::Corrupt}) {
        desktop->Steer([&](Steering& outside) { outside.bundleDamage = damage; });
        EXPECT_EQ(DownloadAssets(), AssetDownload::Status::Failed);
        EXPECT_FALSE(engine::Content::Exists("data/level.json"));
        EXPECT_EQ(platform::Get().assets.Locate("level_1"), std::nullopt);
        EXPECT_THAT(engine::ListFiles(data / "cache"), IsEmpty());
    }
    desktop->Steer([](Steering& outside) { outside = {}; });
    EXPECT_EQ(DownloadAssets(), AssetDownload::Status::Succeeded);
    EXPECT_EQ(platform::Get().assets.Locate("level_1"), "level");
    EXPECT_EQ(engine::Content::ReadFile("data/level.json"), "first");
}

TEST_P(ClientTest, OnlyChangedOrDamagedBundlesAreFetchedAgain) {
    ASSERT_EQ(DownloadAssets(), AssetDownload::Status::Succeeded);
    std::vector<engine::Path> cached = engine::ListFiles(data / "cache");
    // Two bundles are cached, career and shop. Sorted by size, the one with the 300,000 bytes
    // comes second.
    std::ranges::sort(cached, {}, [](const auto& file) { return std::filesystem::file_size(file); });
    const engine::Path shop = cached.at(1);

    PutFile(content / "remote/career/data/level.json", "second");
    Restart();
    // Any request for the shop bundle would now fail, so a download that succeeds proves that the
    // unchanged bundle came from the cache.
    desktop->Steer([&](Steering& outside) { outside.failing = {shop.filename()}; });
    platform::Get().assets.SetLocationTransform([](std::string& url) { url += "?r=1"; });
    EXPECT_EQ(DownloadAssets(), AssetDownload::Status::Succeeded);
    EXPECT_EQ(engine::Content::ReadFile("data/level.json"), "second");
    // Still two files: the new career bundle has taken the place of the old one.
    EXPECT_EQ(engine::ListFiles(data / "cache").size(), 2U);

    // A bundle that is well formed but holds other data, stored under the cached name. Its six
    // bytes must not be served; the full size read below shows that the bundle was fetched again.
    PutFile(shop, PackBundle({{"data/box.json", "forged"}}));
    Restart();
    EXPECT_EQ(DownloadAssets(), AssetDownload::Status::Succeeded);
    EXPECT_EQ(engine::Content::ReadFile("data/box.json")->size(), 300'000U);
}

TEST_P(ClientTest, DownloadsPicturesAndServesThemFromTheCacheOffline) {
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(photo, (content / "hosted/banner.jpg").c_str(), 80);
    SDL_FreeSurface(photo);
    const auto load = [&](std::string_view address) {
        // The same callback serves success and failure, so the text returned is either the
        // picture's key or the reason there is none.
        return Await<std::string>([&](auto done) { platform::Get().images.Load(address, done, done); });
    };
    EXPECT_EQ(load("/absent.jpg"), "HTTP status 404");
    EXPECT_EQ(load("/remote_config.json"), "Not a picture.");
    EXPECT_EQ(load("file:///etc/passwd"), "Not an http or https address.");
    const std::string key = load("/banner.jpg");
    // Offline, the same address has to give the same key, which can now come from the cache alone.
    desktop->SetOnline(false);
    EXPECT_EQ(load("/banner.jpg"), key);
    ASSERT_TRUE(engine::LoadPicture(key));
    EXPECT_EQ(engine::LoadPicture(key)->info.size, engine::Vec2(4, 2));
}

TEST_P(ClientTest, RemoteConfigAppliesOnceActivatedAndOutlivesAFailedFetch) {
    platform::RemoteConfig& config = platform::Get().remoteConfig;
    const auto fetch = [&](std::chrono::seconds expiration) {
        std::optional<platform::FetchOutcome> outcome;
        config.Fetch(expiration, {this, [&](platform::FetchOutcome value) { outcome = value; }});
        RunUntil([&] { return outcome.has_value(); });
        // True means that the fetch counts as completed, which does not yet mean that its values
        // are in use: the next check still reads the default.
        return outcome == platform::FetchOutcome::Completed;
    };
    config.SetDefaults({{"abTest_prod", "default"}}, {});
    EXPECT_TRUE(fetch(3h));
    EXPECT_EQ(config.GetString("abTest_prod"), "default");
    desktop->SetOnline(false);
    // Offline, this succeeds because the last fetch is younger than three hours and nothing has to
    // be asked. An expiration of zero forces a request, and that one fails.
    EXPECT_TRUE(fetch(3h));
    EXPECT_FALSE(fetch(0h));
    // Puts the values of the first fetch into use. The failed fetch in between must not have
    // thrown them away.
    config.Activate({});
    EXPECT_EQ(config.GetString("abTest_prod"), R"({"botAI":0})");
}

}  // namespace
}  // namespace strivix
