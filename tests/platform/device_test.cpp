// The desktop's stand-ins for a phone's services.
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "main/desktop/desktop.h"
#include "protocol/data.h"
#include "support/world_test.h"

namespace strivix::platform {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Each Start installs a desktop anew, by default over the same folder, so calling it twice in a
// test plays two runs of the game on one device. Answers and deliveries come as the frames of the
// world run.
class DeviceTest : public engine::WorldTest, public engine::Tracked {
protected:
    Desktop& Start(DesktopOptions options = {}) {
        if (options.dataFolder.empty()) options.dataFolder = data.Location();
        return Desktop::Install(options);
    }

    engine::TemporaryFolder data;
};

TEST_F(DeviceTest, TheDeviceKeepsItsIdAndASeedRepeatsDeviceAndPlayer) {
    const std::string id = Start().device.Info().uniqueId;
    // The id already stored in the folder wins over a seed given later; another folder is another
    // device.
    EXPECT_EQ(Start({.seed = 7}).device.Info().uniqueId, id);
    EXPECT_NE(Start({.dataFolder = data / "other"}).device.Info().uniqueId, id);

    const auto identify = [&](const char* folder, std::uint64_t seed) {
        Desktop& desktop = Start({.dataFolder = data / folder, .seed = seed});
        // Joins the ids of device and player, so one comparison covers both. Two new folders with
        // seed 7 must agree, while seed 8 must differ.
        return desktop.device.Info().uniqueId + desktop.SeedReturningPlayer([](const std::string&) { return "{}"; });
    };
    EXPECT_EQ(identify("a", 7), identify("b", 7));
    EXPECT_NE(identify("a", 7), identify("c", 8));
}

TEST_F(DeviceTest, ADamagedDeviceIdStopsTheStartRatherThanOpeningAnotherAccount) {
    const std::string id = Start().device.Info().uniqueId;
    // An empty file, an id cut short, one with a control character in it and one of 40 letters z.
    // A new id in place of any of these would open a new account and leave the player's own
    // behind.
    for (const std::string& damaged :
         {std::string(), id.substr(0, 16), id.substr(0, 31) + "\x01", std::string(40, 'z')}) {
        ASSERT_TRUE(engine::WriteFile(data / "device_id", damaged));
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be read")));
    }
    // A line break after the id does no harm and is not taken as part of it.
    ASSERT_TRUE(engine::WriteFile(data / "device_id", id + "\n"));
    EXPECT_EQ(Start().device.Info().uniqueId, id);
}

TEST_F(DeviceTest, ASeededSaveAndTheVirtualTimeArriveOnTheNextFrame) {
    Desktop& desktop = Start();
    const std::string player = desktop.SeedReturningPlayer([](const std::string& id) { return "save of " + id; });
    // The seeded player's custom id is the device's id with this ending, and the login does not
    // ask for a new account, so it works only if the seeding created one.
    desktop.backend.Call(protocol::LoginWithCustomId{desktop.device.Info().uniqueId + "zrk1"});
    // One frame of 86,400 seconds moves the virtual clock on by a day, so a service that read the
    // real time would be a day off below.
    RunFrames(1, 86'400);

    std::string save;
    std::int64_t time = 0;
    const std::int64_t asked = clock.UtcNow().ToUnixMilliseconds();
    desktop.backend.Call(protocol::GetUserData{{"userPersonalData"}}, {this, [&](const protocol::DataResult& result) {
                                                                           save = result.data.at("userPersonalData");
                                                                       }});
    desktop.backend.Call(protocol::GetTime{}, {this, [&](protocol::TimeResult now) { time = now.unixMilliseconds; }});
    // Nothing arrives inside the call; the answer needs the next frame, yet it carries the time at
    // which the request was made.
    EXPECT_EQ(save, "");
    RunFrames();
    EXPECT_EQ(save, "save of " + player);
    EXPECT_EQ(time, asked);
}

TEST_F(DeviceTest, SteeringDamagesTitleDataAndRejectsWhatItDoesNotKnow) {
    Desktop& desktop = Start();
    // One misspelled key is enough to reject the steering, although the other key is a known one.
    EXPECT_FALSE(desktop.SteerByJson(*Json::Parse(R"({"network": "NotReachable", "netwrok": 0})")));
    ASSERT_TRUE(desktop.SteerByJson(
        *Json::Parse(R"({"droppedTitleData": ["Localization_en"], "corruptTitleData": ["Localization_es"]})")));
    desktop.backend.Call(protocol::LoginWithCustomId{"device", true});
    RunFrames();
    std::map<std::string, bool> parses;
    desktop.backend.Call(protocol::GetTitleData{{"Localization_en", "Localization_es", "Localization_fr"}},
                         {this, [&](const protocol::DataResult& result) {
                              // Records for each key that came back whether its text is JSON. The
                              // dropped table has no entry at all, the corrupt one is there but
                              // does not parse, and the third is untouched.
                              for (const auto& [key, text] : result.data) parses[key] = Json::Parse(text).has_value();
                          }});
    RunFrames();
    EXPECT_THAT(parses, ElementsAre(std::pair("Localization_es", false), std::pair("Localization_fr", true)));
}

TEST(Locale, IsReadFromAnyUsualSpelling) {
    // The parts are joined by single spaces, so an empty country shows as two spaces in a row. The
    // region 419 is not a country code and leaves it empty, letter case is evened out, what
    // follows the dot or the at sign is ignored, and C falls back to English.
    for (const auto& [code, expected] : std::map<std::string, std::string>{{"es", "es  Spanish"},
                                                                           {"ca_ES.UTF-8@valencia", "ca ES Catalan"},
                                                                           {"FR-ca", "fr CA French"},
                                                                           {"es-419", "es  Spanish"},
                                                                           {"C.UTF-8", "en  English"}}) {
        const DeviceLocale locale = ReadLocale(code);
        EXPECT_EQ(fmt::format("{} {} {}", locale.languageCode, locale.countryCode, locale.languageName), expected);
    }
}

TEST_F(DeviceTest, OnlyWebLinksOpen) {
    const engine::ScopedLogSink quiet([](auto, auto) {});
    Desktop& desktop = Start();
    EXPECT_TRUE(desktop.links.Open("https://example.org/a?b=c&d"));
    // Other schemes, a leading dash, an address without a host and one with a space are all
    // refused, and none of them may replace the last opened link.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "-http://a", "http://", "http://a b"}) {
        EXPECT_FALSE(desktop.links.Open(url)) << url;
    }
    EXPECT_EQ(desktop.links.LastOpened(), "https://example.org/a?b=c&d");
}

TEST_F(DeviceTest, ReportsWaitForConsentAndARefusalOutlivesTheProcess) {
    LocalReports& first = Start().reports;
    first.LogEvent("FirstLaunch", {{"team", std::nullopt}});
    // The exception is caught and reported as a crash under the name given here. The fault it
    // leaves is taken right after, being part of the test.
    engine::Guarded("a test", [] { throw std::runtime_error("broken"); });
    EXPECT_EQ(TakeFaults(), 1);
    // Events wait until consent is given, while the crash is written at once. SetConsent then
    // releases the waiting event.
    EXPECT_THAT(first.events.Read(), IsEmpty());
    EXPECT_EQ(first.crashes.Read().at(0)["keys"]["during"].AsString(), "a test");
    first.SetConsent(AnalyticsConsent{.analyticsStorage = true});
    EXPECT_EQ(first.events.Read().at(0)["event"].AsString(), "FirstLaunch");
    first.SetCollectionEnabled(false);

    LocalReports& second = Start().reports;
    second.LogEvent("AppLaunched", {});
    second.RecordException("broken again");
    // The refusal was stored by the first run, so the second drops what it is told. Allowing
    // collection again must not bring that back: both files still hold the one line of the first
    // run.
    second.SetCollectionEnabled(true);
    EXPECT_THAT(second.events.Read(), SizeIs(1));
    EXPECT_THAT(second.crashes.Read(), SizeIs(1));
}

TEST_F(DeviceTest, AReportFileStaysBounded) {
    const ReportFile file(data / "reports/lines.jsonl");
    // About 5,000,000 bytes in all. The bound covers all files in the folder together, and it is
    // the old lines that are given up, since the last one read is number 49.
    for (int i = 0; i < 50; ++i) file.Append(Json::Array{i, std::string(100'000, 'x')});
    std::uintmax_t bytes = 0;
    for (const auto& each : engine::ListFiles(data / "reports")) bytes += std::filesystem::file_size(each);
    EXPECT_LE(bytes, 2 * ReportFile::kMaxBytes);
    EXPECT_EQ(file.Read().back().Items()[0].AsInteger(), 49);
}

TEST_F(DeviceTest, NotificationsOutliveTheProcessAndFallDueOnTheLocalClock) {
    clock.SetLocalOffset(engine::TimeSpan::FromHours(2));
    StoredNotifications& first = Start().notifications;
    first.RegisterChannel({.id = "channel"});
    // The kind is taken off, so the fire times are bare readings of the local clock. Read as UTC
    // they would fall due two hours late, and the first would not be delivered in the time run
    // below.
    const engine::DateTime now = engine::DateTime::Now().WithKind(engine::DateTimeKind::Unspecified);
    for (const int id : {1, 2, 3}) first.Send({.id = id, .channelId = "channel", .fireTime = now.AddHours(id)});
    first.CancelScheduled(2);

    StoredNotifications& second = Start().notifications;
    std::vector<int> delivered;
    second.onDelivered.Add(this, [&](const LocalNotification& each) { delivered.push_back(each.id); });
    // Two frames of 4,500 seconds make two and a half hours. The first notification is due after
    // one hour, the second would have been due after two but was cancelled, and the third still
    // has half an hour to go.
    RunFrames(2, 4500);
    EXPECT_THAT(delivered, ElementsAre(1));
    EXPECT_EQ(second.Status(1), NotificationStatus::Delivered);
    EXPECT_EQ(second.Status(2), NotificationStatus::Unknown);
    EXPECT_EQ(second.Status(3), NotificationStatus::Scheduled);
}

TEST_F(DeviceTest, LocationNeedsSteeringToBeGrantedAndFound) {
    Desktop& desktop = Start();
    EXPECT_EQ(desktop.permissions.Request(kFineLocationPermission), PermissionAnswer::Denied);
    ASSERT_TRUE(desktop.SteerByJson(
        *Json::Parse(R"({"permissionAnswer": "Granted", "locationEnabled": true, "position": {"latitude": 41}})")));
    // Asked again after the steering, since the earlier refusal stands until a new request is
    // answered.
    desktop.permissions.Request(kFineLocationPermission);
    EXPECT_TRUE(desktop.permissions.IsGranted(kFineLocationPermission));
    desktop.location.Start();
    EXPECT_EQ(desktop.location.Status(), LocationStatus::Initializing);
    // The position takes about a second to be found. It stays readable after Stop.
    RunFor(1.1);
    desktop.location.Stop();
    EXPECT_EQ(desktop.location.LastData().latitude, 41);
}

}  // namespace
}  // namespace strivix::platform
