/*
 * Checks the shipped level data against what the match relies on. It loads the career, walks its
 * levels in order while carrying the last narrative id and gathering the modes and types it meets,
 * then matches the reward table to the same level numbers and ends with the first online level.
 * What later lines dereference or index is checked by ASSERT, which ends the test; the rest uses
 * EXPECT, so that one run shows all the levels that are wrong.
 */
#include <set>

#include "app/records/levels_data.h"
#include "match/data/level_data.h"
#include "match/match_test.h"

namespace strivix {
namespace {

TEST_F(MatchTest, TheShippedCareerHoldsWhatTheMatchReliesOn) {
    StartLoaded();
    const Shared<LevelData> career = Hub().getAddressableController()->getLevelData("level_1", false);
    ASSERT_TRUE(career);
    ASSERT_EQ(career->levels.size(), size_t(LevelData::kCareerLength));

    std::set<LevelMode> modes;
    std::set<LevelType> types;
    int lastNarrative = 91;  // The tutorial's last; one is shown only while its id is above the last seen.
    for (int levelNo = 0; levelNo < LevelData::kCareerLength; ++levelNo) {
        SCOPED_TRACE(levelNo);
        const Level& level = *career->levels[levelNo];
        EXPECT_EQ(level.levelNo, levelNo);
        // Levels 0 to 15, 16 to 32 and 33 onwards.
        EXPECT_EQ(level.sceneName, levelNo <= 15   ? LevelEnv::FarWest
                                   : levelNo <= 32 ? LevelEnv::Mexico
                                                   : LevelEnv::China_new);
        ASSERT_TRUE(level.gamePlayRulesData && level.mainAI.aiData);
        EXPECT_GT(level.gamePlayRulesData->totalGameTime, 0);
        EXPECT_GT(level.ballPhyData.mass, 0);
        // An opponent without a positive id has to come with an object of the level's own.
        if (level.mainAI.id <= 0) EXPECT_TRUE(level.AI_Object);
        ASSERT_TRUE(level.levelType == LevelType::ONE_VS_ONE || level.levelType == LevelType::THREE_VS_THREE);
        if (level.levelType == LevelType::THREE_VS_THREE) {
            // The main opponent is not in this list: two mates and the leader make three.
            ASSERT_EQ(level.aiTeamData.size(), 2u);
            for (const AI_Player& mate : level.aiTeamData) {
                EXPECT_TRUE(mate.aiData);
                // The pre-match popup shows an empty card for an opponent that is not a star.
                if (levelNo > 0) EXPECT_TRUE(mate.id > 0 && mate.id != level.mainAI.id) << mate.id;
            }
        }
        EXPECT_NE(level.levelMode, LevelMode::Tutorial);
        if (level.IsAttackMode()) EXPECT_GE(level.playerStartGoalCountForAttack, 1);
        // In the two one-sided modes the side that attacks starts with at least one goal to its
        // count and the other side with none.
        if (level.levelMode == LevelMode::PlayerAttack) {
            EXPECT_GE(level.aiStartGoalCountForAttack, 1);
            EXPECT_EQ(level.playerStartGoalCountForAttack, 0);
        }
        if (level.levelMode == LevelMode::PlayerDefense) {
            EXPECT_GE(level.playerStartGoalCountForAttack, 1);
            EXPECT_EQ(level.aiStartGoalCountForAttack, 0);
        }
        for (const Shared<GamePlayNarative>& narrative :
             {level.naratives, level.postGameWinNarratives, level.postGameLostNarratives}) {
            // An empty narrative carries kNone and is left out here, so that kNone does not break
            // the rising order of the ids.
            if (narrative->narrations.empty()) {
                EXPECT_EQ(narrative->narrativeId, GamePlayNarative::kNone);
                continue;
            }
            EXPECT_TRUE(narrative->isAvailable());
            // The order runs through all levels, and within a level through the opening, the won
            // and the lost narrative. The first id has to be 92 or more; an equal or lower one
            // would not be shown.
            EXPECT_GT(narrative->narrativeId, lastNarrative);
            lastNarrative = narrative->narrativeId;
        }
        // The hazards come in with the coach's warning, and stay.
        EXPECT_EQ(level.shouldUseMiniEventsInLevel, levelNo >= 15);
        modes.insert(level.levelMode);
        types.insert(level.levelType);
    }
    // Level 15 is the first with hazards, so it must have something to say before play.
    EXPECT_FALSE(career->levels[15]->naratives->narrations.empty());
    EXPECT_EQ(modes.size(), 9u);  // Every mode but the tutorial's.
    EXPECT_EQ(types.size(), 2u);

    // The first match, which follows the tutorial, is three against three; the next one's popup has no way back.
    const Level& first = *career->levels[0];
    EXPECT_EQ(first.levelType, LevelType::THREE_VS_THREE);
    EXPECT_EQ(career->levels[1]->levelType, LevelType::ONE_VS_ONE);
    EXPECT_FALSE(first.isRateUsLevel || career->levels[1]->isRateUsLevel);

    // Every level has its reward; the first pays no coins, since they are reset after it.
    const Shared<LevelsData> rewards = Provider().GetLevelsData();
    ASSERT_TRUE(rewards);
    std::set<int> paid;
    for (const Shared<LevelDetails>& details : rewards->levelsData) {
        SCOPED_TRACE(details->levelId);
        // insert gives false in second when the level id was there already, so a level with two
        // reward entries fails here.
        EXPECT_TRUE(paid.insert(details->levelId).second);
        int coins = 0;
        for (const Shared<Reward>& reward : details->reward) {
            EXPECT_LE(reward->rewardMinValue, reward->rewardMaxValue);
            // The least amount is summed, so a total above zero means coins even at the lowest
            // draw.
            if (reward->rewardType == RewardType::Coins) coins += reward->rewardMinValue;
        }
        if (details->levelId == 0)
            EXPECT_EQ(coins, 0);
        else
            EXPECT_GT(coins, 0);
    }
    // The ids are distinct integers. If there are kCareerLength of them, the least is 0 and the
    // greatest kCareerLength - 1, then no level is left out and none is foreign.
    EXPECT_EQ(paid.size(), size_t(LevelData::kCareerLength));
    EXPECT_EQ(*paid.begin(), 0);
    EXPECT_EQ(*paid.rbegin(), LevelData::kCareerLength - 1);

    const Shared<LevelData> online = Hub().getAddressableController()->getLevelData("level_pvp", false);
    ASSERT_TRUE(online && !online->levels.empty());
    // The online level is numbered 1, not 0 as the career's first.
    EXPECT_EQ(online->levels[0]->levelNo, 1);
    EXPECT_EQ(online->levels[0]->levelMode, LevelMode::Normal);
    EXPECT_GT(online->levels[0]->mainAI.id, 0);
}

}  // namespace
}  // namespace strivix
