/*
 * Checks how date texts are read, how ranges and countdowns are worked out, and how a reward
 * depends on them. The fixture freezes a virtual clock and gives the server another time, so a
 * result shows which of the two a rule follows.
 */
#include "app/utilities/date_rules.h"

#include <gtest/gtest.h>

#include "app/records/reward.h"
#include "app/utilities/server_time.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace strivix {
namespace {

using namespace GeneralUtilities;

/// The server says noon UTC on 4 March 2026, on a device two hours ahead whose own calendar is wrong.
class DateRulesTest : public testing::Test {
protected:
    // The body runs after the members are built, so the server time is set while the virtual clock
    // is already in force.
    DateRulesTest() { ServerTime::Init(noon); }

    const DateTime noon{2026, 3, 4, 12, 0, 0, DateTimeKind::Utc};
    VirtualClock clock{DateTime(2031, 1, 1), TimeSpan(2, 0, 0)};
    ScopedClock clockScope{clock};
    ScopedCulture cultureScope{Culture::Invariant()};
    ScopedLogSink quiet{[](LogLevel, std::string_view) {}};
};

TEST_F(DateRulesTest, TheServerClockFollowsRealTimeAndNotTheDevicesSettings) {
    clock.SetUtcNow(DateTime(2040, 6, 1));
    clock.SetLocalOffset(TimeSpan(-5, 0, 0));
    // Only these 90 seconds count: noon becomes 12:01:30. Local time stays two hours ahead, at
    // 14:01:30, although the offset has just changed.
    clock.Advance(90);

    EXPECT_EQ(ServerTime::GetCurrentTimeUTC().ToString(), "04-03-2026 12:01:30");
    EXPECT_EQ(ServerTime::GetCurrentTime().ToString(), "04-03-2026 14:01:30");
}

TEST_F(DateRulesTest, ReadsTheTextsOfEveryDeviceAndTool) {
    // Texts with slashes or dots are read month first, so 05/03/2024 is 3 May, and 13/03/2024 has
    // no valid month and yields now.
    const std::pair<const char*, const char*> cases[] = {
        {"05-03-2024 07:08:09", "05-03-2024 07:08:09"},
        {"2024-03-05 07:08:09", "05-03-2024 07:08:09"},
        {"05.03.2024 07.08.09", "03-05-2024 07:08:09"},
        {"3/5/2024 7:08:09 PM", "05-03-2024 07:08:09"},
        {"05/03/2024", "03-05-2024 00:00:00"},
        {"2025-03-05T07:08:09.000Z", "05-03-2025 07:08:09"},
        {"2025-03-05T07:08:09Z", "05-03-2025 07:08:09"},
        {"2025-03-05T07:08:09.000", "05-03-2025 07:08:09"},
        // Now.
        {"", "04-03-2026 12:00:00"},
        {"13/03/2024 07:08:09", "04-03-2026 12:00:00"},
        {"01/01/0001 00:00:00", "04-03-2026 12:00:00"},
        {"0001-01-01 00:00:00", "04-03-2026 12:00:00"},
        // A day before the local now.
        {"soon", "03-03-2026 14:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(GetDateTimeString(ConvertToDateTime(text, /*isUTC=*/true)), expected) << text;
    }
    // A text in UTC gains the device's two hours when local time is wanted: 07:08:09 becomes
    // 09:08:09.
    EXPECT_EQ(FixDateTime("2025-03-05T07:08:09.000Z", /*isUTC=*/false), "05-03-2025 09:08:09");
}

TEST_F(DateRulesTest, RangesAreStrictAndAnUnreadableBoundLiesInThePast) {
    EXPECT_TRUE(IsWithinDateRange("2026-03-04 11:59:59", "2026-03-04 12:00:01"));
    // Now equals the start here and the end in the next line; neither counts as inside.
    EXPECT_FALSE(IsWithinDateRange("2026-03-04 12:00:00", "2027-01-01 00:00:00"));
    EXPECT_FALSE(IsWithinDateRange("2026-01-01 00:00:00", "2026-03-04 12:00:00"));
    EXPECT_TRUE(IsWithinDateRange("", "2027-01-01 00:00:00"));
    // The day-first end is not readable as a bound, so it counts as past although 2027 lies ahead.
    EXPECT_FALSE(IsWithinDateRange("2026-01-01 00:00:00", "01-01-2027 00:00:00"));
}

TEST_F(DateRulesTest, CountdownsAreWholeSeconds) {
    clock.Advance(0.5);
    // 90.7 seconds remain, yet 91 are expected, so the difference is not simply cut off.
    EXPECT_EQ(GetTimeSpan(noon.AddSeconds(91.2), /*isUTC=*/true), TimeSpan(0, 1, 31));
    EXPECT_EQ(GetTimeSpan(noon), TimeSpan(-2, 0, 0));
}

TEST_F(DateRulesTest, ARewardIsDoubledOnlyInsideItsMatchDay) {
    const auto amount = [](std::string_view start, std::string_view end) {
        return Reward(RewardType::Coins, 10, 10, Rarity::Normal, start, end).GetRewardValue();
    };
    EXPECT_EQ(amount("2026-03-04 11:00:00", "2026-03-04 13:00:00"), 20);
    // The match starts exactly now, which is not inside, so the 10 coins are not doubled to 20.
    EXPECT_EQ(amount("2026-03-04 12:00:00", "2026-03-04 13:00:00"), 10);
    EXPECT_EQ(amount("2026-03-04 11:00:00", ""), 10);
}

}  // namespace
}  // namespace strivix
