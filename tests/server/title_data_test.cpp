/*
 * Checks how title data is put together from content files, and how its repeating windows turn
 * into concrete dates. The first tests call ExpandRepeatingWindows on small documents at a fixed
 * moment and compare the compact JSON. The next reads the shipped content at moments decades apart
 * and looks for windows that cover each. The fixture tests write fragments and overrides into
 * temporary folders, then read keys through TitleData or run CheckServiceContent over the folder.
 */
#include "server/title_data.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "server/game_service.h"
#include "server/repeating_windows.h"
#include "support/service_caller.h"

namespace strivix::server {
namespace {

using engine::Json;
using testing::HasSubstr;

// The parsed result is dereferenced without a check, so pass only well-formed ISO times.
std::int64_t At(std::string_view iso) {
    return engine::DateTime::ParseIso(iso)->ToUnixSeconds();
}

std::string Expand(std::string_view document, std::string_view now) {
    return ExpandRepeatingWindows(Json::Parse(document).value(), At(now)).Dump();
}

TEST(RepeatingWindows, AnObjectBecomesTheOccurrenceThatStartedLast) {
    // Here n is the occurrence's index counted from "from", and date is its start. $number yields
    // a JSON number where ${} yields text, and the text after | is a format for that one place.
    // The $repeat member itself does not appear in the result.
    const auto season =
        R"({"$repeat": {"from": "2026-01-05 00:00:00", "every": "28d", "dateFormat": "dd-MM-yyyy HH:mm:ss"},
        "id": {"$number": "n+1"}, "in": [{"tag": "s${n%2*10}", "end": "${date+28d-1s}", "day": "${date+36h|dd/MM}"}]})";
    // The last second of occurrence 0, which started on 5 January: n+1 is 1, and 28 days less a
    // second after the start is this very moment. 36 hours after the start is noon on 6 January.
    EXPECT_EQ(Expand(season, "2026-02-01T23:59:59Z"),
              R"({"id":1,"in":[{"tag":"s0","end":"01-02-2026 23:59:59","day":"06/01"}]})");
    EXPECT_EQ(Expand(season, "2026-02-02T00:00:00Z"),
              R"({"id":2,"in":[{"tag":"s10","end":"01-03-2026 23:59:59","day":"03/02"}]})");
    // A second before "from" falls in occurrence -1, which started on 8 December. The remainder
    // must not be negative: -1%2 counts as 1 and gives s10, where the % of C++ would give -1 and
    // so s-10.
    EXPECT_EQ(Expand(season, "2026-01-04T23:59:59Z"),
              R"({"id":0,"in":[{"tag":"s10","end":"04-01-2026 23:59:59","day":"09/12"}]})");
}

TEST(RepeatingWindows, AnItemBringsItsNeighboursAndOtherTextsAreLeftAlone) {
    // In an array one item becomes several: one past, the current and one future. The first "${n}"
    // stands outside any $repeat object, so it stays as text. Without a dateFormat the date takes
    // the form that "from" has.
    const auto events = R"(["${n}", {"$repeat": {"from": "2026-01-01 06:00:00", "every": "1d", "past": 1, "future": 1},
                                     "at": "${date}"}])";
    // 2100 is not a leap year, so the day before 1 March is 28 February.
    EXPECT_EQ(Expand(events, "2100-03-01T12:00:00Z"),
              R"(["${n}",{"at":"2100-02-28 06:00:00"},{"at":"2100-03-01 06:00:00"},{"at":"2100-03-02 06:00:00"}])");
}

TEST(RepeatingWindows, MalformedNotationIsAnError) {
    const auto expand = [](std::string_view every, std::string_view text) {
        // Doubled braces are literal ones to fmt, and inserted text is not parsed again, so a lone
        // "${" reaches the expansion unchanged.
        Expand(
            fmt::format(R"({{"$repeat": {{"from": "2026-01-01 00:00:00", "every": "{}"}}, "a": "{}"}})", every, text),
            "2026-06-01T00:00:00Z");
    };
    // The text is empty here and the interval is valid in the loop below, so each case has a
    // single cause for its error.
    for (const char* every : {"", "0d", "7", "7w", "7d1h"})
        EXPECT_THROW(expand(every, ""), std::invalid_argument) << every;
    for (const char* text : {"${", "${}", "${m}", "${n%0}", "${n/2}", "${date+}", "${date1d}"}) {
        EXPECT_THROW(expand("7d", text), std::invalid_argument) << text;
    }
}

// What ships never runs out: whenever the game starts, it finds a reward calendar, an offer, a season and, once there
// are events, an event.
TEST(ShippedTitleData, HasACalendarAnOfferASeasonAndAnEventOnAnyDate) {
    // Found from the running binary rather than the working directory: a binary in x/bin reads
    // x/share/content. This needs Linux's /proc.
    const TitleData shipped(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                            "share/content");
    for (const char* moment :
         {"2025-06-30T08:00:00Z", "2025-12-20T10:00:00Z", "2026-01-05T00:00:01Z", "2026-12-28T12:00:00Z",
          "2031-07-01T23:59:59Z", "2044-02-29T06:00:00Z", "2099-12-31T18:30:00Z"}) {
        const engine::DateTime now = engine::DateTime::ParseIso(moment).value();
        const auto read = [&](std::string_view key) {
            // A key without data makes value() throw, which fails the test.
            return Json::Parse(shipped.Get(key, now.ToUnixSeconds()).value()).value();
        };
        const auto covers = [&](const Json& item, std::string_view from, std::string_view to,
                                std::string_view pattern = "yyyy-MM-dd HH:mm:ss") {
            const auto start = engine::DateTime::ParseExact(item[from].AsString(), pattern);
            const auto end = engine::DateTime::ParseExact(item[to].AsString(), pattern);
            // Both ends are exclusive, and a date that does not match the pattern covers nothing.
            // A moment exactly at a window's start would not count, so one second past midnight
            // does where midnight might not.
            return start && end && *start < now && now < *end;
        };
        const auto anyCovers = [&](const Json& items, auto... window) {
            // The pack carries the two member names and, where the dates are written otherwise,
            // the pattern. An empty list covers nothing and so fails.
            return std::ranges::any_of(items.Items(), [&](const Json& item) { return covers(item, window...); });
        };
        EXPECT_TRUE(anyCovers(read("dailyRewards_v1")["calender"], "startDate", "endDate", "dd-MM-yyyy HH:mm:ss"))
            << moment;
        EXPECT_TRUE(anyCovers(read("watch_and_gain")["calender"], "startDate", "endDate", "dd-MM-yyyy HH:mm:ss"))
            << moment;
        EXPECT_TRUE(anyCovers(read("popup_panel_data_v3"), "startDateTime", "endDateTime")) << moment;
        const Json season = read("PVP_SeasonData");
        EXPECT_NE(season["seasonID"].AsInteger(), 0) << moment;
        EXPECT_TRUE(covers(season, "startTime", "endTime", "dd-MM-yyyy HH:mm:ss")) << moment;
        const Json events = read("special_event_data_v2");
        if (!events.Items().empty()) EXPECT_TRUE(anyCovers(events, "visibleTime", "endTime")) << moment;
    }
}

class TitleDataTest : public testing::Test {
protected:
    engine::TemporaryFolder content;
    engine::TemporaryFolder overrides;
    // Declared after both folders, since it is built from their locations.
    TitleData titleData{content.Location(), overrides.Location()};
};

TEST_F(TitleDataTest, MergesFragmentsUnlessTheKeyIsOverridden) {
    PutFile(content / "title_data/shop.json", R"({"boxes": [1], "prices": {"a": 1}})");
    PutFile(content / "title_data/shop/2.json", R"({"boxes": [3]})");
    PutFile(content / "title_data/shop/1.json", R"({"boxes": [2], "prices": {"b": 2}})");
    // The base file comes first and the fragments follow by name, although 2.json was written
    // before 1.json. Arrays are joined and objects merged.
    EXPECT_EQ(titleData.Get("shop", 0), R"({"boxes":[1,2,3],"prices":{"a":1,"b":2}})");

    // An override replaces the base and all fragments, and its text is returned as it stands even
    // when it is not JSON.
    PutFile(overrides / "shop.json", "{broken");
    const engine::ScopedLogSink quiet([](auto, auto) {});
    EXPECT_EQ(titleData.Get("shop", 0), "{broken");
}

TEST_F(TitleDataTest, AKeyReachesNoOtherFile) {
    // This file does exist one level above title_data, so "../secret" would find it if a key were
    // used as a path. Likewise "shop/1" names a real fragment, which is not a key of its own.
    PutFile(content / "secret.json", "1");
    PutFile(content / "title_data/shop/1.json", "1");
    for (const char* key : {"../secret", "..", ".", "", "shop/1", "Localization_de"}) {
        EXPECT_EQ(titleData.Get(key, 0), std::nullopt) << key;
    }
}

TEST_F(TitleDataTest, ConflictsFailTheCheckButNotTheGame) {
    PutFile(content / "texts/a.json", R"({"play": {"en": "Play", "es": "Jugar", "fr": "Jouer", "ca": "Jugar"}})");
    PutFile(content / "texts/b.json", R"({"play": {"en": "Play", "es": "Juega", "fr": "Jouer"}})");
    PutFile(content / "title_data/game/a.json", R"({"coins": 1})");
    PutFile(content / "title_data/game/b.json", R"({"coins": 2})");
    PutFile(content / "remote/manifests/a.json", R"({"ball": "one"})");
    PutFile(content / "remote/manifests/b.json", R"({"ball": "two"})");

    // Where two files disagree the first one's text is served: "Jugar" from a.json, not "Juega"
    // from b.json.
    EXPECT_EQ(titleData.Get("Localization_es", 0),
              R"({"languageKey":"es","isLocalCache":false,"copyList":[{"key":"play","value":"Jugar"}]})");
    // The matcher wants exactly these four complaints, so the "en" and "fr" texts, equal in both
    // files, must not be reported.
    EXPECT_THAT(CheckServiceContent(content.Location()),
                testing::UnorderedElementsAre(HasSubstr("b.json: \"play\" has another \"es\" text"),
                                              HasSubstr("b.json: \"play\" has no \"ca\" text"),
                                              HasSubstr("game/b.json#/coins"), HasSubstr("maps \"ball\" differently")));
}

}  // namespace
}  // namespace strivix::server
