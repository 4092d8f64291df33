/*
 * Submits text to a NotificationTester and then reads what the desktop has stored as scheduled
 * notifications. A whole number becomes the id of a notification that carries the same text, while
 * a word schedules nothing under its own name.
 */
#include "legacy/tools/notification_tester.h"

#include <gtest/gtest.h>

#include "app/utilities/server_time.h"
#include "engine/scene/content.h"
#include "platform/desktop/stored_notifications.h"
#include "support/game_test.h"

namespace strivix {
namespace {

class NotificationTesterTest : public GameTest {};

TEST_F(NotificationTesterTest, ANumberReplacesThatNotificationAndAnyOtherTextDoesNothing) {
    StartAtMenu();
    // Registers the template in memory under the name that Instantiate asks for next.
    Content::AddFile("templates/notification_tester.json", R"({"name": "Tester", "NotificationTester": {}})");
    const Ref<NotificationTester> tester = Instantiate("notification_tester")->Get<NotificationTester>();
    const DateTime asked = ServerTime::GetCurrentTimeUTC();
    tester->OnSubmit("twelve");
    tester->OnSubmit("12");
    Drive("wait 1\nfocus off\nwait 1");
    EXPECT_FALSE(tester) << "the tester never stays in a scene";

    const auto& scheduled = Outside().notifications.Scheduled();
    ASSERT_TRUE(scheduled.contains(12));
    EXPECT_EQ(scheduled.at(12).title, "Test Notification");
    EXPECT_EQ(scheduled.at(12).text, "12");
    const double seconds = (scheduled.at(12).fireTime - asked).TotalSeconds();
    // The fire time lies 15 seconds after the submit; the tolerance covers the time between
    // reading the clock and submitting.
    EXPECT_NEAR(seconds, 15, 1.5);
    for (const auto& [id, notification] : scheduled) EXPECT_NE(notification.title, "twelve");
}

}  // namespace
}  // namespace strivix
