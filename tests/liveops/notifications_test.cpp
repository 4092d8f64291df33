/*
 * Checks which local reminders reach the device, when the push switch turns on, what the
 * registration sends and which screen a reminder opens. Results are mostly read from outside the
 * controller: the device's scheduled notifications, the last request to the service and the log.
 * Title data, launch options and log sinks have to be set before the game starts, because loading
 * already uses or writes them.
 */
#include <mutex>

#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "platform/push_messaging.h"
#include "platform/services.h"
#include "services/services_test.h"

namespace strivix {
namespace {

using enum NotificationPriority;

class NotificationsTest : public ServicesTest {
protected:
    static INotificationsController& Notifications() { return *Hub().getNotificationsController(); }

    // The log line is the only sign looked for, so the mask and the sink are in place before
    // loading. Once seen, the line stays noted whatever is logged after it.
    bool SaysItSchedulesTheComeBackReminders() {
        XDebug::AddMask(Mask::Notifications);
        bool told = false;
        const ScopedLogSink sink{[&told](LogLevel, std::string_view line) {
            told = told || Contains(line, "Scheduling all login notifications!");
        }};
        StartLoaded();
        return told;
    }
};

TEST_F(NotificationsTest, KeepsThreeHoursBetweenRemindersByPriority) {
    // Without templates no come-back reminder is scheduled, so only the requests below compete
    // with one another.
    OverrideTitleData("Local_Notifications_Data_v1", "[]");
    StartLoaded();
    struct Request {
        int minutes;
        NotificationPriority priority;
        bool handedOver;
    };
    // Times are in minutes from now. 600 gives way to the High one at 660; 840 is exactly 180
    // later and is kept; 1019 is only 179 after 840 and is dropped; 1100 is 260 after 840 and
    // stays. 2000 has no neighbour within three hours, yet is refused for a priority that is none
    // of High, Medium and Low.
    const Request requests[] = {
        {-60, High, false},   {60, Medium, false},  // One that has passed still crowds out the next.
        {600, Medium, false}, {660, High, true},   {840, Low, true},
        {1019, Low, false},   {1100, High, true},  {2000, NotificationPriority(3), false},
    };
    // One reading of the clock serves every request, which keeps the gaps exact at the border of
    // 180 minutes.
    const DateTime now = ServerTime::GetCurrentTimeUTC();
    for (int id = 0; const Request& request : requests) {
        Notifications().ScheduleLocalNotification(id++, "Title", "Text", now.AddMinutes(request.minutes),
                                                  request.priority);
    }

    Drive("focus off");
    // Ids are counted up again in the order of the table, so each matches the one given when the
    // request was made.
    for (int id = 0; const Request& request : requests) {
        EXPECT_EQ(Outside().notifications.Scheduled().contains(id++), request.handedOver) << request.minutes;
    }
}

TEST_F(NotificationsTest, TheComeBackRemindersAreScheduledAfterTheLoading) {
    EXPECT_TRUE(SaysItSchedulesTheComeBackReminders());
}

TEST_F(NotificationsTest, WithoutTemplatesNoComeBackReminderIsScheduled) {
    OverrideTitleData("Local_Notifications_Data_v1", "[]");
    EXPECT_FALSE(SaysItSchedulesTheComeBackReminders());
}

TEST_F(NotificationsTest, TheSwitchStaysOffWhileNoTokenCanBeHad) {
    StartLoaded();
    std::vector<bool> answers;
    // Returns the state of the switch, while the callback notes whether the change succeeded. The
    // two differ: turning off answers true and leaves the switch off, and a failed token answers
    // false and leaves it off as well.
    const auto turn = [&](bool on) {
        Notifications().SetNotifications(on, {kNoOwner, [&](bool success) { answers.push_back(success); }});
        Drive("wait 0.5");
        return Notifications().areNotificationsEnabled();
    };
    EXPECT_FALSE(turn(false));
    Drive(R"(steer {"pushTokenFails":true})");
    EXPECT_FALSE(turn(true));
    Drive(R"(steer {"pushTokenFails":false})");
    EXPECT_TRUE(turn(true));
    EXPECT_EQ(answers, (std::vector{true, false, true}));
}

TEST_F(NotificationsTest, TheDeviceTokenStaysOutOfTheLog) {
    std::vector<std::string> lines;
    std::mutex guard;
    const engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) {
        const std::scoped_lock lock(guard);
        lines.emplace_back(line);
    });
    XDebug::AddAllMasks();
    StartLoaded();
    Drive("wait 1");
    Notifications().SetNotifications(true, {});
    Drive("wait 1");

    std::optional<std::string> token;
    platform::Get().push.RequestToken({kNoOwner, [&](const std::optional<std::string>& given) { token = given; }});
    Drive("wait 0.5");
    ASSERT_TRUE(token && !token->empty());
    // Taken only after the last command has run: a line logged on this thread while the lock is
    // held would lock the same mutex twice. It is declared after the sink and so is released
    // before the sink goes.
    const std::scoped_lock lock(guard);
    // One registration comes with the start and one from turning the switch on. Finding both shows
    // that the log did cover the moments when a token was in use.
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return Contains(line, "registered successfully"); }),
              2);
    for (const std::string& line : lines) EXPECT_FALSE(Contains(line, *token)) << line;
}

TEST_F(NotificationsTest, TheRegistrationAsksTheBackendToConfirmIt) {
    StartLoaded();
    Drive("wait 1");
    const std::optional<std::string> sent = Outside().LastSentToService("/api/RegisterForPush");
    ASSERT_TRUE(sent);
    const Json registration = *Json::Parse(*sent);
    EXPECT_EQ(registration["sendConfirmation"], true);
    EXPECT_EQ(registration["confirmationMessage"], "Push notifications registered successfully");
}

// A reminder's id and the script command that waits for its screen. The command carries no time
// limit; the test adds one, as in "until MenuUI/Store 60".
struct Opening {
    int id;
    std::string_view until;  ///< What shows once the loading is over.
};

class NotificationOpeningTest : public NotificationsTest, public testing::WithParamInterface<Opening> {};

TEST_P(NotificationOpeningTest, AReminderThatStartedTheGameOpensItsScreen) {
    // The id must be set before the start, as it stands for the reminder that launched the game.
    options.desktop.launchNotification = GetParam().id;
    StartReturning();
    Drive(std::string(GetParam().until) + " 60");
}

INSTANTIATE_TEST_SUITE_P(Reminders, NotificationOpeningTest,
                         testing::Values(Opening{16, "until MenuUI/Store"}, Opening{22, "until MenuUI/Market"},
                                         Opening{28, "until MenuUI/Avatar"}, Opening{1005, "until MenuUI/Events"},
                                         Opening{24, "until-scene PVPMenu"}, Opening{21, "until Dashboard"}),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

}  // namespace

}  // namespace strivix
