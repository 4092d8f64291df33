#include "app/utilities/server_time.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "services/services_test.h"

namespace strivix {
namespace {

using enum NotificationPriority;

class NotificationsTest : public ServicesTest {
protected:
    static INotificationsController& Notifications() { return *Hub().getNotificationsController(); }
};

TEST_F(NotificationsTest, KeepsThreeHoursBetweenRemindersByPriority) {
    OverrideTitleData("Local_Notifications_Data_v1", "[]");
    StartLoaded();
    struct Request {
        int minutes;
        NotificationPriority priority;
        bool handedOver;
    };
    const Request requests[] = {
        {-60, High, false},   {60, Medium, false},  // One that has passed still crowds out the next.
        {600, Medium, false}, {660, High, true},   {840, Low, true},
        {1019, Low, false},   {1100, High, true},  {2000, NotificationPriority(3), false},
    };
    const DateTime now = ServerTime::GetCurrentTimeUTC();
    for (int id = 0; const Request& request : requests) {
        Notifications().ScheduleLocalNotification(id++, "Title", "Text", now.AddMinutes(request.minutes),
                                                  request.priority);
    }

    Drive("focus off");
    for (int id = 0; const Request& request : requests) {
        EXPECT_EQ(Outside().notifications.Scheduled().contains(id++), request.handedOver) << request.minutes;
    }
}

TEST_F(NotificationsTest, TheSwitchStaysOffWhileNoTokenCanBeHad) {
    StartLoaded();
    std::vector<bool> answers;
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

}  // namespace

}  // namespace strivix
