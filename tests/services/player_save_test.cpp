#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "app/main_application.h"
#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "protocol/accounts.h"
#include "protocol/data.h"
#include "services/login/i_login_controller.h"
#include "services/login/playfab_login_controller.h"
#include "services/services_test.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

class PlayerSaveTest : public ServicesTest {
protected:
    /// Starts with nothing counted and nothing unsent.
    void StartClean() {
        StartLoaded();
        Provider().SetPlayerData({}, {}, /*forcedSave=*/true);
        driver->RunFrames(2);
        ASSERT_FALSE(CoinsOnDevice());
    }

    static void SaveCoins(int coins, bool forced = false) {
        Save().totalCoins = coins;
        Provider().SetPlayerData({}, {}, forced);
    }

    static std::optional<int> CoinsIn(const std::string& document) {
        if (document == PlayfabDataProvider::kNothingUnsent) return std::nullopt;
        return FromJsonText<StrivixPlayer>(document).value().gameData->totalCoins;
    }

    static std::optional<int> CoinsOnDevice() { return CoinsIn(Provider().GetString("playerData")); }

    std::optional<int> CoinsOnBackend() {
        std::string document;
        Outside().backend.Call(
            protocol::GetUserData{.keys = {"userPersonalData"}},
            {kNoOwner, [&](const protocol::DataResult& result) { document = result.data.at("userPersonalData"); }});
        driver->RunFrames(2);
        return CoinsIn(document);
    }
};

TEST_F(PlayerSaveTest, FiveSavesStayOnTheDeviceAndTheSixthUploads) {
    StartClean();
    const auto before = CoinsOnBackend();
    for (int coins = 1; coins <= 5; ++coins) SaveCoins(coins);
    EXPECT_EQ(CoinsOnDevice(), 5);
    EXPECT_EQ(CoinsOnBackend(), before);

    SaveCoins(6);
    EXPECT_EQ(CoinsOnBackend(), 6);
    EXPECT_FALSE(CoinsOnDevice());
}

TEST_F(PlayerSaveTest, AnUploadDoesNotDiscardASaveThatOvertookIt) {
    StartClean();
    SaveCoins(1, /*forced=*/true);
    SaveCoins(2);
    EXPECT_EQ(CoinsOnBackend(), 1);
    EXPECT_EQ(CoinsOnDevice(), 2);
}

TEST_F(PlayerSaveTest, AfterAFailedUploadTheNextSaveTriesAgain) {
    StartClean();
    Drive("network off");
    for (int coins = 1; coins <= 6; ++coins) SaveCoins(coins);
    Drive("wait 0.1\nnetwork on");
    EXPECT_EQ(CoinsOnDevice(), 6);
    SaveCoins(7);
    EXPECT_EQ(CoinsOnBackend(), 7);
}

// Years of play: every message of the inbox read, and a box of each kind opened again and again. Its save is well past
// the sizes that the service counts as large, both as a body and as an answer, and still goes up and comes back whole.
TEST_F(PlayerSaveTest, ALongPlayedSaveGoesUpAndComesBackWholeThroughTheServer) {
    const TemporaryFolder serverData;
    const ServerProcess server(std::vector<std::string>{"--data", serverData.Location()});
    options.desktop.serverUrl = server.Url();
    constexpr std::size_t kReadMessages = 40'000, kBoxes = 3'000;
    StartLoaded();
    for (std::size_t id = 1; id <= kReadMessages; ++id) Save().readMessageIds.push_back(static_cast<int>(id));
    for (std::size_t box = 1; box <= kBoxes; ++box) {
        Save().lootBoxDetails.push_back(
            New<LootBoxPlayerDeatils>("box_" + std::to_string(box), static_cast<int>(box), "2026-01-01 00:00:00"));
    }
    SaveCoins(1234, /*forced=*/true);
    const std::string sent = Provider().GetPlayerDataFromCache()->print();
    ASSERT_GT(sent.size(), 400U << 10);
    EXPECT_TRUE(driver->RunUntil([] { return !CoinsOnDevice(); }, 10)) << "the upload was refused";

    // As the next start reads it: the save and the support data in one answer.
    Shared<StrivixPlayer> loaded;
    bool answered = false;
    Provider().GetPlayerData({kNoOwner, [&](bool found, Shared<StrivixPlayer> player) {
                                  answered = true;
                                  if (found) loaded = std::move(player);
                              }});
    ASSERT_TRUE(driver->RunUntil([&] { return answered; }, 10));
    ASSERT_TRUE(loaded) << "the save could not be read back";
    EXPECT_EQ(loaded->print(), sent);
    EXPECT_EQ(loaded->gameData->totalCoins, 1234);
}

// The game's session ends: the next upload logs in again by itself, goes up whole, and the player is asked nothing.
class SessionEndTest : public PlayerSaveTest {
protected:
    /// Counts what the game's own login flow hears from now on.
    void ListenToTheLogin() {
        listener = Object::Create("Listener");
        IPlayfabLoginController& login = *Hub().getLoginController()->getPlayfabLoginController();
        login.OnFailedLogin.Add(listener,
                                [&](const std::string&, const std::string&, const std::string&) { ++logins; });
        login.OnSuccessfulLogin.Add(listener, [&](bool, const std::string&, Shared<StrivixPlayer>) { ++logins; });
    }

    void ExpectUploadedWithoutAsking(int coins) {
        SaveCoins(coins, /*forced=*/true);
        EXPECT_TRUE(driver->RunUntil([] { return !CoinsOnDevice(); }, 10)) << "the upload was refused";
        EXPECT_EQ(CoinsOnBackend(), coins);
        EXPECT_EQ(logins, 0) << "the game's own login was called upon";
        Drive(R"(expect screen /scene == "Menu")");
    }

    void TearDown() override {
        if (listener) listener->Destroy();
    }

    int logins = 0;
    Ref<Object> listener;
};

// The player sets a password on another device, which ends every other session, the game's among them.
TEST_F(SessionEndTest, AfterAWayInChangesElsewhere) {
    const TemporaryFolder serverData;
    const ServerProcess server(std::vector<std::string>{"--data", serverData.Location()});
    options.desktop.serverUrl = server.Url();
    StartClean();
    ListenToTheLogin();
    platform::HttpConnection elsewhere({server.Url()});
    const ServiceCaller otherDevice = ServiceCaller::LoggedIn(elsewhere, PlayfabLoginController::GetEditorDeviceUID());
    ASSERT_EQ(otherDevice.playerId, Outside().backend.PlayerId());
    otherDevice.Call(protocol::LinkEmail{"player@example.org", "a new password"});
    ExpectUploadedWithoutAsking(4321);
}

// The game stands unused for two hours, longer than a session lasts without use.
TEST_F(SessionEndTest, AfterHoursWithoutUse) {
    StartClean();
    ListenToTheLogin();
    Drive("skip-time 7200");
    ExpectUploadedWithoutAsking(5432);
}

// Half an hour into play, the session is too old to remove the account's last way in: deleting the account logs in
// again by itself, and the account is gone all the same.
TEST_F(SessionEndTest, DeletingTheAccountFromAnOldSession) {
    StartClean();
    const std::string deleted = Outside().backend.PlayerId();
    Drive("skip-time 1800");
    Hub().getLoginController()->getPlayfabLoginController()->DeleteAccount("3");
    Drive("until Login/Card 10\nwait 1\ntap Login/Card/Device\nuntil-gone Login/Card");
    RunThroughLoading();
    EXPECT_NE(Outside().backend.PlayerId(), deleted);
}

/// What a game that is about to be killed shares with the test.
struct Ledger {
    std::atomic<int> foundAtStart;
    std::atomic<int> lastSaved;  ///< Set once the save call has returned.
    std::atomic<int> savesThisRun;
    std::atomic<bool> isSaving;   ///< Inside the save call.
    std::atomic<int> unanswered;  ///< Uploads whose answer has not come yet.
};

class KillTest : public PlayerSaveTest {
protected:
    /// Logs in, then saves ever higher balances with none to two frames between them.
    [[noreturn]] void SaveUntilKilled(Ledger& ledger, const std::string& trouble) {
        alarm(60);
        Start();
        if (!driver->RunUntil([] { return MainApplication::Hub() && Hub().getCurrentPlayer(); }, 10)) _exit(1);
        ledger.foundAtStart = Provider().GetCoins();
        Drive(trouble);
        const auto onAnswer = [&ledger](bool, Shared<StrivixPlayer>) { --ledger.unanswered; };
        for (int coins = Provider().GetCoins() + 1;; ++coins) {
            ledger.isSaving = true;
            ++ledger.unanswered;  // A counted save answers inside the call.
            Save().totalCoins = coins;
            Provider().SetPlayerData({}, {kNoOwner, onAnswer}, /*forced=*/coins % 9 == 0);
            ledger.isSaving = false;
            ledger.lastSaved = coins;
            ++ledger.savesThisRun;
            driver->RunFrames(coins % 3);
            usleep(300);  // Kills must also fall between an answer and the next save.
        }
    }

    /// When the kill comes, once the game has made its first saves of the run.
    enum class Moment { After, InsideASave, WithAnUploadOnItsWay };

    void RunAndKill(Ledger& ledger, const std::string& trouble, int saves, Moment moment, int microseconds) {
        ledger.savesThisRun = 0;
        ledger.isSaving = false;
        ledger.unanswered = 0;
        const pid_t game = fork();
        if (game == 0) SaveUntilKilled(ledger, trouble);
        while (ledger.savesThisRun < saves) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            usleep(50);
        }
        usleep(microseconds);
        const auto isDue = [&] {
            if (moment == Moment::InsideASave) return ledger.isSaving.load();
            return moment == Moment::After || ledger.unanswered > 0;
        };
        // It may never come, as when every upload has been answered and none is due.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!isDue() && std::chrono::steady_clock::now() < giveUp) {
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
};

/// Against the embedded service, whose answers come on the next frame, or a real server, in real time.
class KillTestOn : public KillTest, public testing::WithParamInterface<std::string> {};

TEST_P(KillTestOn, TheNextStartFindsTheLastSaveWheneverTheGameDies) {
    const bool isServer = GetParam() == "Server";
    const int kRounds = isServer ? 24 : 72;
    const int kEachAtLeast = isServer ? 1 : 2;
    const TemporaryFolder serverData;
    std::optional<ServerProcess> server;
    if (isServer)
        options.desktop.serverUrl = server.emplace(std::vector<std::string>{"--data", serverData.Location()}).Url();

    const std::array<std::string, 4> troubles{"", "network off", R"(steer {"failing": ["UpdateUserData"]})",
                                              R"(steer {"unanswered": ["UpdateUserData"]})"};
    void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Ledger& ledger = *new (shared) Ledger{.foundAtStart = 0, .lastSaved = Constants::STARTING_COIN, .savesThisRun = 0};

    // Per trouble: the kills that fell inside a save call, and those that left an upload unanswered.
    std::array<int, troubles.size()> inSave{}, midUpload{};
    options.save = Json::Object();
    int promised = ledger.lastSaved;
    for (int round = 0; round <= kRounds; ++round) {
        const size_t trouble = round % troubles.size();
        // The last round only looks.
        const auto moment = static_cast<Moment>(round / troubles.size() % 3);
        ASSERT_NO_FATAL_FAILURE(
            RunAndKill(ledger, troubles[trouble], round < kRounds ? 1 + round % 13 : 1, moment, round * 37));
        // One more if the kill came in the middle of a save that had already been written.
        EXPECT_TRUE(ledger.foundAtStart == promised || ledger.foundAtStart == promised + 1)
            << "round " << round << " found " << ledger.foundAtStart << " after " << promised;
        promised = ledger.lastSaved;
        inSave[trouble] += ledger.isSaving;
        midUpload[trouble] += ledger.unanswered > 0;
        options.save.reset();
    }
    munmap(shared, sizeof(Ledger));
    for (size_t trouble = 0; trouble < troubles.size(); ++trouble) {
        std::printf("%-45s killed %d times inside a save, %d times with an upload on its way\n",
                    troubles[trouble].c_str(), inSave[trouble], midUpload[trouble]);
        EXPECT_GE(inSave[trouble], kEachAtLeast) << troubles[trouble];
        EXPECT_GE(midUpload[trouble], kEachAtLeast) << troubles[trouble];
    }
}

INSTANTIATE_TEST_SUITE_P(KillTest, KillTestOn, testing::Values("Embedded", "Server"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace strivix
