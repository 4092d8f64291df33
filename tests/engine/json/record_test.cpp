/*
 * Checks how records declared by macro turn into JSON text and back, and how raw JSON is parsed,
 * limited, merged and searched. Coin nests in Purse, and LabelledPurse extends it, so one round
 * covers enums, shared objects, lists, optionals and inheritance. Reading starts from the members'
 * default values and overwrites those the text supplies.
 */
#include "engine/json/record.h"

#include <gmock/gmock.h>

#include "engine/json/json_limits.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Platinum follows 0x10 and so has the value 17, which is the number that the writing test
// expects.
ENGINE_ENUM(Metal, Unknown = -1, Tin, Gold = 0x10, Platinum)

struct Coin {
    Metal metal = Metal::Tin;
    float weight = 1.5f;
    ENGINE_RECORD(metal, weight)
};

struct Purse {
    std::string owner = "nobody";
    int count = 175;
    // The underscore avoids the C++ keyword; in JSON the member is called "delete".
    bool delete_ = false;
    Shared<Coin> lucky;
    std::vector<Shared<Coin>> coins;
    std::optional<int> limit;
    ENGINE_RECORD(owner, count, delete_, lucky, coins, limit)
};

struct LabelledPurse : Purse {
    Color ink = kBlack;
    ENGINE_DERIVED_RECORD(Purse, ink)
};

TEST(Record, WritesMembersInOrderWithEnumsAsIntegersAndNoNulls) {
    Purse purse{.owner = "Col·lecció \"1\""};
    purse.coins = {New<Coin>(Coin{Metal::Platinum, 0.1f})};

    // The default lucky coin is written out in full, while the empty limit is left out. The float
    // 0.1f appears as 0.1, without the digits that widening it to a double would add.
    EXPECT_EQ(ToJsonText(purse), R"({"owner":"Col·lecció \"1\"","count":175,"delete":false,)"
                                 R"("lucky":{"metal":0,"weight":1.5},"coins":[{"metal":17,"weight":0.1}]})");
}

TEST(Record, IgnoresUnknownMembersAndKeepsDefaultsForMissingOnes) {
    const auto purse = FromJsonText<LabelledPurse>(
        R"({"later": [1], "owner": null, "delete": true, "coins": [{"metal": "Gold"}, {"metal": 99}], "ink": "#f008"})");

    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->owner, "nobody");
    EXPECT_EQ(purse->count, 175);
    EXPECT_TRUE(purse->delete_);
    EXPECT_EQ(EnumName(purse->coins[0]->metal), "Gold");
    // A number that no enumerator has is kept, and its name is the number itself, whereas an
    // unknown name such as "Lead" is an error.
    EXPECT_EQ(EnumName(purse->coins[1]->metal), "99");
    // Each digit of the short form is doubled: f, 0, 0, 8 become FF, 00, 00, 88.
    EXPECT_EQ(ToHex(purse->ink), "FF000088");
}

TEST(Record, BadTextIsAnErrorThatSaysWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1"},
        {"{\n\"count\": 1,}", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
        {"[]", "expected an object"},
        {R"({"count": "7"})", "count: expected a whole number"},
        {R"({"count": 3000000000})", "count: out of range"},
        {R"({"count": 1e300})", "count: out of range"},
        {R"({"count": 1.5})", "count: expected a whole number, found 1.5"},
        {R"({"coins": [{"metal": 0.999}]})", "coins[0].metal: expected a whole number"},
        {R"({"coins": [{}, {"metal": "Lead"}]})", "coins[1].metal: expected one of: Unknown Tin Gold Platinum"},
        {R"({"lucky": "data/file"})", "lucky: expected an object"},
    };
    // The error must name the path to the bad member, with the index in a list, so the second coin
    // is reported as coins[1].
    for (const auto& [text, complaint] : cases) {
        std::string error;
        EXPECT_FALSE(FromJsonText<Purse>(text, &error)) << complaint;
        EXPECT_THAT(error, HasSubstr(complaint));
    }
}

TEST(Json, RefusesTextPastItsLimits) {
    // The first text holds exactly four values: the object, the list and two numbers. A third
    // number makes five. Depth counts containers, so three nested objects exceed a limit of 2.
    const std::tuple<std::string, JsonLimits, std::string> cases[] = {
        {R"({"a": [1, 2]})", {.depth = 2, .values = 4}, ""},
        {R"({"a": [1, 2, 3]})", {.depth = 2, .values = 4}, "more than 4 values"},
        {R"({"a": {"b": {}}})", {.depth = 2, .values = 4}, "nested too deeply, past 2 levels"},
        {std::string(100'000, '['), {}, "nested too deeply, past 128 levels"},
    };
    for (const auto& [text, limits, complaint] : cases) {
        std::string error;
        EXPECT_EQ(ParseWithin(text, limits, &error).has_value(), complaint.empty()) << text;
        EXPECT_EQ(error, complaint) << text;
    }
}

TEST(Record, ADeepCopySharesNothing) {
    const Purse purse{.coins = {New<Coin>()}};
    // The write goes through the copy's pointer. A plain copy of the purse would share the coin,
    // and the original's weight would change too.
    DeepCopy(purse).coins[0]->weight = 9;
    EXPECT_EQ(purse.coins[0]->weight, 1.5f);
}

TEST(Json, MergesObjectsAndFollowsPointers) {
    Json json = *Json::Parse(R"({"a": {"b": 1, "list": [1, 2]}, "c/d": true})");
    // Objects merge member by member, so b survives, but a list is replaced whole: [1, 2] becomes
    // [3.0], and index 1 no longer exists.
    json.Merge(*Json::Parse(R"({"a": {"list": [3.0]}})"));

    EXPECT_EQ(json, *Json::Parse(R"({"c/d": true, "a": {"b": 1, "list": [3]}})"));
    EXPECT_EQ(*json.FindPointer("/a/list/0"), Json(3));
    // In a JSON Pointer, ~1 stands for a slash inside a member's name.
    EXPECT_EQ(*json.FindPointer("/c~1d"), Json(true));
    EXPECT_EQ(json.FindPointer("/a/list/1"), nullptr);
}

}  // namespace
}  // namespace engine
