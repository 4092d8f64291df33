/*
 * Checks how dates and time spans are written, parsed and calculated, in the invariant and the
 * Danish culture. The date tests run under an installed virtual clock, which supplies the current
 * time and the local offset that some parses and conversions depend on. Results are mostly
 * compared as text through one helper, so a failed parse and a wrong kind of time both show up as
 * a different string.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace engine {
namespace {

std::string Show(std::optional<DateTime> time) {
    // FFF drops trailing zeros, and the dot with them; K writes Z for UTC, an offset for local
    // time and nothing for a time of neither kind.
    return time ? time->ToString("yyyy-MM-dd HH:mm:ss.FFFK") : "nothing";
}

class DateTimeTest : public testing::Test {
protected:
    // 23:30 UTC on 4 March is 01:30 on 5 March at +2 hours, so a mix-up of UTC and local time
    // changes the date too.
    VirtualClock clock{DateTime(2026, 3, 4, 23, 30, 0), TimeSpan(2, 0, 0)};
    ScopedClock scope{clock};
};

TEST_F(DateTimeTest, WritesPatternsInEitherCulture) {
    const DateTime time = DateTime(2024, 3, 5, 19, 8, 9).AddMilliseconds(250);
    EXPECT_EQ(time.ToString(), "03/05/2024 19:08:09");
    // Quotes and the backslash keep letters literal that would otherwise be read as pattern parts.
    EXPECT_EQ(time.ToString("ddd d MMM yy, h:mm tt 'at' \\s.fff"), "Tue 5 Mar 24, 7:08 PM at s.250");
    EXPECT_EQ(time.ToString("yyMMddHHmmssmm"), "24030519080908");
    EXPECT_EQ(time.ToIso(), "2024-03-05T19:08:09.250Z");

    const ScopedCulture danish(Culture::Danish());
    EXPECT_EQ(time.ToString(), "05-03-2024 19:08:09");
    // The slash stands for the culture's date separator, so Danish writes a dash.
    EXPECT_EQ(time.ToString("dd/MM/yyyy : h:m:s"), "05-03-2024 : 7:8:9");
    EXPECT_EQ(time.ToString("D"), "5. marts 2024");
    EXPECT_EQ(DateTime().ToString(), "01-01-0001 00:00:00");
}

TEST_F(DateTimeTest, LenientParsersDifferOnlyInTheOrderOfDayAndMonth) {
    const struct {
        const char* text;
        const char* dayFirst;
        // Rows without a third text expect the same result from both cultures.
        const char* monthFirst = dayFirst;
    } cases[] = {
        {"05-03-2024 07:08:09", "2024-03-05 07:08:09", "2024-05-03 07:08:09"},
        {" 3/5/24 7:08 pm ", "2024-05-03 19:08:00", "2024-03-05 19:08:00"},
        {"13/03/2024 12:00:00 AM", "2024-03-13 00:00:00", "nothing"},
        {"2024-03-05", "2024-03-05 00:00:00"},
        {"2024-03-05T07:08:09.123456789Z", "2024-03-05 09:08:09.123+02:00"},
        {"Tue, 5 March 2024 07:08:09 -01:30", "2024-03-05 10:38:09+02:00"},
        {"18:45:00", "2026-03-05 18:45:00"},
        {"01-01-0001 00:00:00", "0001-01-01 00:00:00"},
    };
    // Times with a zone come back as local time: 07:08:09 at -01:30 is 08:38:09 UTC, thus 10:38:09
    // at +2. A time alone gets the clock's local date, and 13/03 has no month-first reading.
    for (const auto& [text, dayFirst, monthFirst] : cases) {
        EXPECT_EQ(Show(DateTime::Parse(text, Culture::Danish())), dayFirst) << text;
        EXPECT_EQ(Show(DateTime::Parse(text, Culture::Invariant())), monthFirst) << text;
    }
    // Refused rather than rolled over: 2023 has no 29 February, and hour 24 is out of range.
    for (const char* text : {"", "soon", "7", "2023-02-29", "2024-03-05 24:00:00", "1-2-3-4", "20240305", "12:"}) {
        EXPECT_EQ(Show(DateTime::Parse(text)), "nothing") << text;
    }
}

TEST_F(DateTimeTest, ExactParserTakesNothingButThePattern) {
    // In turn: a one-digit month, a trailing space, a missing time and another order.
    for (const char* text : {"2024-3-05 07:08:09", "2024-03-05 07:08:09 ", "2024-03-05", "05-03-2024 07:08:09"}) {
        EXPECT_EQ(Show(DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss")), "nothing") << text;
    }
    // A text may match any of the patterns; the one with an unclosed quote matches nothing and
    // does no harm to the others.
    const std::string patterns[] = {"yyyyMMddHHmmss", "M/d/yyyy h:mm:ss tt", "'unclosed"};
    EXPECT_EQ(Show(DateTime::ParseExact("20240305070809", patterns)), "2024-03-05 07:08:09");
    EXPECT_EQ(Show(DateTime::ParseExact("3/15/2024 7:08:09 PM", patterns)), "2024-03-15 19:08:09");
    EXPECT_EQ(Show(DateTime::ParseExact("15/3/2024 7:08:09 PM", patterns)), "nothing");
    // The ISO parser returns UTC, so one hour comes off.
    EXPECT_EQ(Show(DateTime::ParseIso("2024-03-05T07:08:09+01:00")), "2024-03-05 06:08:09Z");
}

TEST_F(DateTimeTest, KnowsTheCalendarAndStopsAtItsEnds) {
    // A day that the target month lacks becomes that month's last day.
    EXPECT_EQ(DateTime(2024, 1, 31, 6).AddMonths(1), DateTime(2024, 2, 29, 6));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime().Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
    // Steps past either end stop at the limit instead of wrapping or throwing.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e30), DateTime::MaxValue());
    EXPECT_EQ(ParseDayOfWeek("FRIDAY"), DayOfWeek::Friday);
    // Case is ignored, but short names are not accepted.
    EXPECT_EQ(ParseDayOfWeek("Sun"), std::nullopt);
}

TEST_F(DateTimeTest, NowFollowsTheInstalledClock) {
    clock.Advance(90);
    EXPECT_EQ(Show(DateTime::Now()), "2026-03-05 01:31:30+02:00");
    EXPECT_EQ(Show(DateTime::Now().ToUniversalTime()), "2026-03-04 23:31:30Z");
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());

    // Changes the date alone; the seconds counted so far stay at 90, so setting the date is no
    // Advance.
    clock.SetUtcNow(DateTime(2020, 1, 1));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2020, 1, 1));
    EXPECT_EQ(clock.Seconds(), 90);
}

TEST(TimeSpanTest, WritesAndReadsItsComponents) {
    const TimeSpan span(1, 5, 9, 3);
    EXPECT_EQ(span.ToString("dd\\:hh\\:mm\\:ss"), "01:05:09:03");
    EXPECT_EQ((-span).ToString(), "-1.05:09:03");
    EXPECT_EQ(TimeSpan::Parse("-1.05:09:03"), -span);
    // Two parts are hours and minutes, while a single number, as below, is days.
    EXPECT_EQ(TimeSpan::Parse("18:30"), TimeSpan(18, 30, 0));
    EXPECT_EQ(TimeSpan::Parse("0:00:01.5"), TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    // Hours stop at 23 and minutes at 59, and the last text has more days than a span can hold.
    for (const char* text : {"", "24:00:00", "10:60", "10675200"}) EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
