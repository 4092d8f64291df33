/*
 * Exercises PlayFabController, which signs a player in and keeps that player's data, against the
 * desktop's backend while the tests cut the network or make chosen calls fail. An online change
 * goes to the backend; an offline one waits in a queue that is pushed when the connection returns,
 * and reads are then answered from a copy on the device. Results arrive through callbacks, so the
 * helpers run frames until a callback has filled an optional. Saves and reads of player data need
 * a login first, because queue and copy belong to an account.
 */
#include "legacy/provider/play_fab_controller.h"

#include <gtest/gtest.h>

#include "app/internet_connection_provider.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "main/desktop/desktop.h"
#include "platform/backend.h"
#include "platform/desktop/steering.h"
#include "platform/services.h"
#include "protocol/data.h"
#include "support/world_test.h"

namespace strivix {
namespace {

// A record that can be saved as well as read. Its key names the entry, and the fields are written
// as JSON in the order listed in the macro, which the tests compare as exact text.
struct Progress : SavableSerialisablePlayFabData<Progress> {
    int level = 0;
    std::string name;
    std::string Key() const override { return "progress"; }
    ENGINE_RECORD(level, name)
};

// A record for reading only. GetTitleData takes the key from it, so the caller passes none.
struct Motd : SerialisablePlayFabData {
    std::string text;
    std::string Key() const override { return "motd"; }
    ENGINE_RECORD(text)
};

/// A world with the desktop's services and the game's own connectivity watcher, and one library.
class PlayFabControllerTest : public WorldTest {
protected:
    PlayFabControllerTest() { RunFrames(); }

    void LogIn(const std::string& uid = "tester-1") {
        // An optional tells "no answer yet" apart from a failed login. The callback writes to this
        // local by reference, so the wait below must come before the return; the other helpers
        // work the same way.
        std::optional<bool> result;
        controller.LoginWithCustomID(uid, {kNoOwner, [&result](bool success) { result = success; }});
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(*result);
    }

    void SetOnline(bool online) {
        desktop.SetOnline(online);
        // Gives the connectivity watcher frames in which to notice the change, so the controller
        // already acts on it when the helper returns.
        RunFrames(2);
    }

    void Steer(std::vector<std::string> failing) {
        // Replaces the whole list of failing calls, so an empty list lets all of them through
        // again.
        desktop.Steer([&](platform::Steering& outside) { outside.failing = failing; });
    }

    // True does not prove that the backend has the value: an offline save that was merely queued
    // answers true as well.
    bool Save(const std::string& key, const std::string& text) {
        std::optional<bool> saved;
        controller.SavePlayerData(key, text, {kNoOwner, [&saved](bool done) { saved = done; }});
        EXPECT_TRUE(RunUntil([&] { return saved.has_value(); }));
        return saved.value_or(false);
    }

    // Unlike a save, a removal answers false while it is only queued.
    bool Remove(const std::string& key) {
        std::optional<bool> removed;
        controller.RemovePlayerData(key, {kNoOwner, [&removed](bool done) { removed = done; }});
        EXPECT_TRUE(RunUntil([&] { return removed.has_value(); }));
        return removed.value_or(false);
    }

    /// What the backend itself holds for the signed-in player.
    std::map<std::string, std::string> BackendData() {
        std::optional<std::map<std::string, std::string>> data;
        // Asks the backend directly, past the controller's queue and copy. Only the keys named
        // here come back, so a test that uses another key has to add it.
        platform::Get().backend.Call(protocol::GetUserData{.keys = {"a", "b", "c", "progress"}},
                                     {kNoOwner, [&data](const protocol::DataResult& result) { data = result.data; }});
        EXPECT_TRUE(RunUntil([&] { return data.has_value(); }));
        return data.value_or(std::map<std::string, std::string>{});
    }

    template <class T>
    std::pair<PlayFabAPIResonse, std::optional<T>> ReadPlayer(const std::string& key) {
        std::optional<std::pair<PlayFabAPIResonse, std::optional<T>>> answer;
        controller.GetPlayerData<T>(key,
                                    {kNoOwner, [&answer](PlayFabAPIResonse response, const std::optional<T>& value) {
                                         answer.emplace(response, value);
                                     }});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // The fallback is used only when no answer came in time, which the expectation above has
        // already reported.
        return answer.value_or(std::pair{PlayFabAPIResonse::FailedToConnect, std::nullopt});
    }

    TemporaryFolder folder;
    ScopedPreferences preferences;
    // The order of these members matters: the desktop needs the folder, the connectivity watcher
    // needs the desktop, and the controller needs the watcher.
    Desktop& desktop = Desktop::Install({.dataFolder = folder.Location()});
    Ref<InternetConnectionProvider> connection =
        Spawn(R"({"name": "Connection", "InternetConnectionProvider": {}})")->Get<InternetConnectionProvider>();
    PlayFabController controller{"", connection, false};
};

TEST_F(PlayFabControllerTest, ARecordSavedOnlineReadsBackTyped) {
    int logins = 0;
    // Added before the login, since the event is raised during it. The account is new because each
    // test starts with an empty data folder.
    controller.OnLogin.Add(kNoOwner, [&logins](bool isNew) {
        EXPECT_TRUE(isNew);
        ++logins;
    });
    LogIn();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(controller.IsLoggedIn());
    EXPECT_TRUE(controller.IsAnonymousLogin());

    Progress progress;
    progress.level = 7;
    progress.name = "Ona";
    std::optional<bool> saved;
    controller.SavePlayerData(progress, {kNoOwner, [&saved](bool done) { saved = done; }});
    ASSERT_TRUE(RunUntil([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    // Compared as exact text, so the order of the fields and the lack of spaces are part of what
    // is checked.
    EXPECT_EQ(BackendData()["progress"], R"({"level":7,"name":"Ona"})");

    const auto [response, read] = ReadPlayer<Progress>("progress");
    EXPECT_EQ(response, PlayFabAPIResonse::Success);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 7);
    EXPECT_EQ(read->name, "Ona");
    EXPECT_EQ(ReadPlayer<Progress>("missing").first, PlayFabAPIResonse::NoData);

    // The device's copy answers once the network is gone.
    SetOnline(false);
    EXPECT_EQ(ReadPlayer<Progress>("progress").second->level, 7);
    EXPECT_EQ(ReadPlayer<Progress>("missing").first, PlayFabAPIResonse::NoData);
    controller.Logout();
    EXPECT_EQ(ReadPlayer<Progress>("progress").first, PlayFabAPIResonse::NoData) << "no account: no owner of the copy";
}

// Six offline changes to three keys leave three entries. A later change rewrites the entry of its
// key in place, so a stays first although it was saved again last, and c goes from save to removal
// and back to a save with the newest text and permission.
TEST_F(PlayFabControllerTest, OfflineChangesQueueOnePerKeyAndGoOutInOrder) {
    LogIn();
    // The entry must exist on the backend first; otherwise its absence at the end would prove
    // nothing about the removal.
    ASSERT_TRUE(Save("b", "\"kept\""));
    SetOnline(false);

    EXPECT_TRUE(Save("a", "1"));
    EXPECT_FALSE(Remove("b")) << "an offline removal answers false";
    EXPECT_TRUE(Save("c", "3"));
    EXPECT_FALSE(Remove("c"));
    controller.SavePlayerData("c", "33", DataPermission::Public, nullptr);
    EXPECT_TRUE(Save("a", "11"));

    const std::vector<PendingDataUpdate>& queue = controller.PendingDataUpdates();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].key, "a");
    EXPECT_EQ(queue[0].data, "11");
    EXPECT_TRUE(queue[1].removeEntry);
    EXPECT_EQ(queue[2].data, "33");
    EXPECT_FALSE(queue[2].removeEntry) << "a save turns a queued removal back into a save";
    EXPECT_EQ(queue[2].permission, static_cast<int>(DataPermission::Public));

    // Nothing but the returning connection starts the push; no further call to the controller is
    // needed.
    SetOnline(true);
    ASSERT_TRUE(RunUntil([&] { return controller.PendingDataUpdates().empty(); }));
    const auto data = BackendData();
    EXPECT_EQ(data.at("a"), "11");
    EXPECT_FALSE(data.contains("b"));
    EXPECT_EQ(data.at("c"), "33");
}

TEST_F(PlayFabControllerTest, AFailedSaveStopsThePushAndKeepsTheRest) {
    LogIn();
    SetOnline(false);
    Save("a", "1");
    Save("b", "2");
    // Set while still offline, so that the very first push after the reconnect meets the failure.
    Steer({"UpdateUserData"});
    SetOnline(true);
    RunFor(1);
    ASSERT_EQ(controller.PendingDataUpdates().size(), 2u);

    // The queue also outlives the process: a new library on the same account finds it.
    PlayFabController later{"", connection, false};
    Steer({});
    std::optional<bool> loggedIn;
    later.LoginWithCustomID("tester-1", {kNoOwner, [&loggedIn](bool success) { loggedIn = success; }});
    // Waits for the login's answer as well as the empty queue, because a library that has not yet
    // loaded the account's queue could look finished.
    ASSERT_TRUE(RunUntil([&] { return later.PendingDataUpdates().empty() && loggedIn; }));
    EXPECT_EQ(BackendData().at("b"), "2");
}

// Leaves an old value stuck in the queue, then saves a new one directly. If the direct save did
// not drop the queued entry, the next reconnect would write "old" over "new".
TEST_F(PlayFabControllerTest, AnOnlineSaveOutdatesTheQueuedChangeOfItsKey) {
    LogIn();
    SetOnline(false);
    Save("a", "\"old\"");
    Steer({"UpdateUserData"});
    SetOnline(true);
    RunFor(1);
    ASSERT_EQ(controller.PendingDataUpdates().size(), 1u);

    Steer({});
    EXPECT_TRUE(Save("a", "\"new\""));
    EXPECT_TRUE(controller.PendingDataUpdates().empty());
    // Going off and on again starts another push, the moment at which a leftover entry would do
    // its damage.
    SetOnline(false);
    SetOnline(true);
    RunFor(1);
    EXPECT_EQ(BackendData().at("a"), "\"new\"");
}

TEST_F(PlayFabControllerTest, AQueuedRemovalStaysUntilTheBackendHasDoneIt) {
    LogIn();
    ASSERT_TRUE(Save("a", "1"));
    SetOnline(false);
    Remove("a");
    Steer({"UpdateUserData"});
    SetOnline(true);
    // The network is back but the backend refuses the call, so the removal answers false and its
    // entry stays queued, still as a single one.
    EXPECT_FALSE(Remove("a"));
    ASSERT_EQ(controller.PendingDataUpdates().size(), 1u);
    EXPECT_TRUE(controller.PendingDataUpdates()[0].removeEntry);

    Steer({});
    EXPECT_TRUE(Remove("a"));
    EXPECT_TRUE(controller.PendingDataUpdates().empty());
    EXPECT_FALSE(BackendData().contains("a"));
}

// A removal and a save differ when they fail in a push: a failed save stops it, while a refused
// removal stays in the queue and the entries behind it still go out.
TEST_F(PlayFabControllerTest, ARemovalThatIsRefusedHoldsBackNoLaterSave) {
    LogIn();
    SetOnline(false);
    Remove(std::string(protocol::kPvpDataKey));  // Only the service writes it, so the backend refuses every time.
    Save("a", "1");
    SetOnline(true);
    // The queue can never become empty here, so the wait is for the one entry that remains.
    ASSERT_TRUE(RunUntil([&] { return controller.PendingDataUpdates().size() == 1; }));
    EXPECT_EQ(controller.PendingDataUpdates()[0].key, protocol::kPvpDataKey);
    EXPECT_EQ(BackendData().at("a"), "1");
}

TEST_F(PlayFabControllerTest, TitleDataTakesTheMockOnlyWhereTheBackendHasTheKey) {
    LogIn();
    using Answer = std::optional<std::pair<PlayFabAPIResonse, std::optional<std::string>>>;
    // Reads one title entry as plain text and hands in a mock value along with the key. The mock
    // replaces what the backend holds, but it does not make up for a key that the backend lacks.
    const auto read = [&](const std::string& key, const std::string& mock) {
        Answer answer;
        controller.GetTitleData<std::string>(
            key,
            {kNoOwner, [&answer](PlayFabAPIResonse response,
                                 const std::optional<std::string>& value) { answer.emplace(response, value); }},
            mock);
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return *answer;
    };
    EXPECT_EQ(read("links", "mocked").second, "mocked");
    EXPECT_EQ(read("no_such_key", "mocked").first, PlayFabAPIResonse::NoData);
    SetOnline(false);
    EXPECT_EQ(read("links", "").second, "mocked") << "the copy is what was handed out";

    std::optional<PlayFabAPIResonse> typed;
    controller.GetTitleData<Motd>(
        {kNoOwner, [&typed](PlayFabAPIResonse response, const std::optional<Motd>&) { typed = response; }}, "");
    ASSERT_TRUE(RunUntil([&] { return typed.has_value(); }));
    // Nothing was read under this key while online, so there is no copy to answer from.
    EXPECT_EQ(*typed, PlayFabAPIResonse::NoData);
}

TEST_F(PlayFabControllerTest, ALoginWithoutAccountInfoFailsAndRaisesNothing) {
    bool raised = false;
    controller.OnLogin.Add(kNoOwner, [&raised] { raised = true; });
    // Makes only the account query fail. Such a login counts as failed as a whole, and it must
    // also leave the logging-in state.
    Steer({"GetAccountInfo"});
    std::optional<bool> result;
    controller.LoginWithCustomID("tester-2", {kNoOwner, [&result](bool success) { result = success; }});
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_FALSE(raised);
    EXPECT_FALSE(controller.IsLoggingIn());
}

TEST_F(PlayFabControllerTest, AnOfflineLoginNeedsTheAccountRemembered) {
    SetOnline(false);
    std::optional<bool> result;
    controller.LoginWithCustomID("tester-3", true, {kNoOwner, [&result](bool success) { result = success; }});
    // No frame has run since the call, so the refusal is given within the call itself.
    EXPECT_EQ(result, false);

    SetOnline(true);
    // One online login is enough for the account to be remembered, and the logout that follows
    // does not forget it.
    LogIn("tester-3");
    controller.Logout();
    SetOnline(false);
    // Without this the false from the first attempt would pass for the answer to the second.
    result.reset();
    controller.LoginWithCustomID("tester-3", true, {kNoOwner, [&result](bool success) { result = success; }});
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_TRUE(controller.IsLoggedInOffline());
    SetOnline(true);
    EXPECT_FALSE(controller.IsLoggedInOffline()) << "a connection ends offline play";
}

TEST_F(PlayFabControllerTest, NoCustomIdReachesThePlainPreferencesOrTheLog) {
    std::string log;
    // In place before the login, so that the lines of the login, the online save and the queued
    // save are all searched.
    const ScopedLogSink sink([&log](LogLevel, std::string_view line) { (log += line) += '\n'; });
    LogIn("secret-custom-id");
    Save("a", "1");
    SetOnline(false);
    Save("a", "2");
    EXPECT_EQ(log.find("secret-custom-id"), std::string::npos) << log;
    // The id is part of the key's name, so the name alone would give it away in the plain
    // preferences.
    EXPECT_FALSE(Preferences::HasKey("playfab_account_secret-custom-id"));
    EXPECT_TRUE(SecurePreferences::HasKey("playfab_account_secret-custom-id"));
}

// The whole text has to fit the type: "1.5" is no int and is not cut to 1. Empty text counts as no
// value even for a string, and broken JSON gives an empty result instead of an exception.
TEST(PlayFabDataTest, StoredTextConvertsToTheAskedType) {
    EXPECT_EQ(PlayFabController::GetObjectFromData<std::string>("abc"), "abc");
    EXPECT_EQ(PlayFabController::GetObjectFromData<std::string>(""), std::nullopt);
    EXPECT_EQ(PlayFabController::GetObjectFromData<bool>("True"), true);
    EXPECT_EQ(PlayFabController::GetObjectFromData<bool>("yes"), std::nullopt);
    EXPECT_EQ(PlayFabController::GetObjectFromData<int>("-12"), -12);
    EXPECT_EQ(PlayFabController::GetObjectFromData<int>("1.5"), std::nullopt);
    EXPECT_EQ(PlayFabController::GetObjectFromData<float>("1.5"), 1.5f);
    EXPECT_EQ(PlayFabController::GetObjectFromData<Progress>(R"({"level":3})")->level, 3);
    EXPECT_FALSE(PlayFabController::GetObjectFromData<Progress>("[1,"));
}

// A record does not save itself. It raises an event with its key, itself and a function for the
// outcome; with no subscriber the caller's callback is never run, so nothing may wait for it.
TEST(PlayFabDataTest, ASaveThatNobodyKeepsNeverCallsBack) {
    Progress progress;
    bool called = false;
    progress.Save({kNoOwner, [&called](bool) { called = true; }});
    EXPECT_FALSE(called);

    std::string savedKey;
    progress.OnSaveDataRequested.Add(kNoOwner,
                                     [&savedKey](const std::string& key, const ISavableSerialisablePlayFabData& data,
                                                 std::function<void(bool)> done) {
                                         savedKey = key + " " + data.ToJson();
                                         // Passing the outcome on is the subscriber's duty; this
                                         // call is what reaches the callback given to Save.
                                         done(true);
                                     });
    progress.Save({kNoOwner, [&called](bool saved) { called = saved; }});
    EXPECT_EQ(savedKey, R"(progress {"level":0,"name":""})");
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace strivix
